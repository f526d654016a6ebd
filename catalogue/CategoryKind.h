#pragma once

// Linear categories scale through a base unit; the number-base category
// rewrites whole numbers from one base into another.
enum class CategoryKind { Linear, NumberBase };
