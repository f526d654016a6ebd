// The application looks 205 to 219 as widget styles and colour schemes.
#pragma once

// Sets the style and palette of a look on the whole application. Ids outside
// the looks' table but within 205..219 take the Office 2007 style and keep
// the colour scheme in use.
void ApplyLookStyle(int lookId);
