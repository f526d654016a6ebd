// SPDX-License-Identifier: GPL-3.0-or-later

// The names of the built-in catalogue in German, French and Spanish.
//
// Sources and judgement calls:
// - The SI names and prefixes as the SI Brochure's German, French and
//   Spanish editions write them (DIN 1301, the BIPM's French text, the
//   Spanish CEM edition): "Kilogramm", "kilogramme", "kilogramo"; Spanish
//   puts the stress mark on the prefix before "metro" ("kilómetro").
// - Imperial and US units by the words of each language's standard
//   dictionaries (Duden, Larousse, RAE): "Fuß", "pied", "pie"; "Zoll",
//   "pouce", "pulgada". Where a language uses the English name (German and
//   French "British thermal unit", "horsepower"), the English name stays.
// - The international foot and mile are "Fuß" and "Meile": the catalogue's
//   historic German units carry "(German)" in their names, as "foot (US
//   Survey)" carries its qualifier, so the plain word means the modern unit.
// - A compound name is its parts' names: "kilometer/hour" is
//   "Kilometer/Stunde"; a qualifier in brackets is kept as it is when it is
//   an abbreviation or a number ("(UK)", "(IT)", "(15 °C)") and translated
//   when it is a word ("(metric)"); a part without a name, or a qualifier
//   not listed, leaves the whole unit English.
// - Plurals are what a number takes in front of it: German mostly the same
//   ("3 Fuß", "3 Meter", but "3 Meilen"), French and Spanish +s/+es.
#include "catalogue/LocalNames.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "catalogue/BuiltinTable.h"
#include "catalogue/UnitCatalog.h"

namespace {

constexpr int kLanguages = 3;  // German, French, Spanish

// One name in the three languages, each with its plural (null: the rule).
// A null singular leaves the English name in that language.
struct Names {
    const char* singular[kLanguages];
    const char* plural[kLanguages];
};

struct CategoryName {
    const char* english;
    const char* names[kLanguages];
};

// A unit word: in every category (category ""), or in the category named,
// where the same English word means another unit (the fluid ounce).
struct UnitWord {
    const char* category;
    const char* english;
    Names names;
};

// A unit name that takes the SI prefixes. German joins it in lower case
// ("Kilo" + "meter") and capitalises it alone.
struct PrefixedBase {
    const char* english;
    Names names;
};

struct Prefix {
    const char* english;
    const char* names[kLanguages];
    const char* spanishBeforeMetro;  // the stressed form: "kiló" + "metro"
};

struct Qualifier {
    const char* english;
    const char* names[kLanguages];  // null for the three: kept as it is
};

// clang-format off
constexpr CategoryName kCategories[] = {
    {"Acceleration",                   {"Beschleunigung", "Accélération", "Aceleración"}},
    {"Amount of Substance",            {"Stoffmenge", "Quantité de matière", "Cantidad de sustancia"}},
    {"Angle",                          {"Winkel", "Angle", "Ángulo"}},
    {"Angle (Solid)",                  {"Raumwinkel", "Angle solide", "Ángulo sólido"}},
    {"Angular Velocity",               {"Winkelgeschwindigkeit", "Vitesse angulaire", "Velocidad angular"}},
    {"Area",                           {"Fläche", "Superficie", "Superficie"}},
    {"Capacitance",                    {"Kapazität", "Capacité électrique", "Capacidad eléctrica"}},
    {"Charge",                         {"Elektrische Ladung", "Charge électrique", "Carga eléctrica"}},
    {"Concentration (Liquid)",         {"Konzentration (Flüssigkeit)", "Concentration (liquide)", "Concentración (líquido)"}},
    {"Concentration (Molar)",          {"Konzentration (molar)", "Concentration (molaire)", "Concentración (molar)"}},
    {"Conductance",                    {"Elektrischer Leitwert", "Conductance", "Conductancia"}},
    {"Currency",                       {"Währung", "Devise", "Moneda"}},
    {"Current",                        {"Elektrische Stromstärke", "Courant électrique", "Corriente eléctrica"}},
    {"Data",                           {"Datenmenge", "Données", "Datos"}},
    {"Data Transfer",                  {"Datenübertragungsrate", "Débit de données", "Velocidad de transferencia"}},
    {"Density",                        {"Dichte", "Masse volumique", "Densidad"}},
    {"Distance",                       {"Länge", "Longueur", "Longitud"}},
    {"Energy",                         {"Energie", "Énergie", "Energía"}},
    {"Enthalpy (Mass)",                {"Enthalpie (Masse)", "Enthalpie (massique)", "Entalpía (másica)"}},
    {"Enthalpy (Molar)",               {"Enthalpie (molar)", "Enthalpie (molaire)", "Entalpía (molar)"}},
    {"Enthalpy (Volume)",              {"Enthalpie (Volumen)", "Enthalpie (volumique)", "Entalpía (volumétrica)"}},
    {"Flow",                           {"Volumenstrom", "Débit volumique", "Caudal"}},
    {"Force",                          {"Kraft", "Force", "Fuerza"}},
    {"Fuel Consumption",               {"Kraftstoffverbrauch", "Consommation de carburant", "Consumo de combustible"}},
    {"Heat Flux",                      {"Wärmestromdichte", "Flux thermique", "Flujo de calor"}},
    {"Heat Generation (Vol.)",         {"Wärmeerzeugung (Vol.)", "Production de chaleur (vol.)", "Generación de calor (vol.)"}},
    {"Illumination",                   {"Beleuchtungsstärke", "Éclairement", "Iluminancia"}},
    {"Inductance",                     {"Induktivität", "Inductance", "Inductancia"}},
    {"Magnetic Flux",                  {"Magnetischer Fluss", "Flux magnétique", "Flujo magnético"}},
    {"Mass",                           {"Masse", "Masse", "Masa"}},
    {"Numbers",                        {"Zahlensysteme", "Bases numériques", "Sistemas numéricos"}},
    {"Permeability",                   {"Permeabilität", "Perméabilité", "Permeabilidad"}},
    {"Power",                          {"Leistung", "Puissance", "Potencia"}},
    {"Pressure",                       {"Druck", "Pression", "Presión"}},
    {"Radiation",                      {"Strahlung", "Rayonnement", "Radiación"}},
    {"Radiation Exposure",             {"Strahlenexposition", "Exposition aux rayonnements", "Exposición a la radiación"}},
    {"SI Prefix",                      {"SI-Präfix", "Préfixe SI", "Prefijo SI"}},
    {"Surface Tension",                {"Oberflächenspannung", "Tension superficielle", "Tensión superficial"}},
    {"Temperature",                    {"Temperatur", "Température", "Temperatura"}},
    {"Temperature Difference",         {"Temperaturdifferenz", "Différence de température", "Diferencia de temperatura"}},
    {"Thermal Conductance (building)", {"Wärmedurchgang (Bau)", "Conductance thermique (bâtiment)", "Conductancia térmica (edificación)"}},
    {"Time",                           {"Zeit", "Temps", "Tiempo"}},
    {"Torque",                         {"Drehmoment", "Couple", "Par de torsión"}},
    {"Velocity",                       {"Geschwindigkeit", "Vitesse", "Velocidad"}},
    {"Viscosity (Dynamic)",            {"Viskosität (dynamisch)", "Viscosité (dynamique)", "Viscosidad (dinámica)"}},
    {"Viscosity (Kinematic)",          {"Viskosität (kinematisch)", "Viscosité (cinématique)", "Viscosidad (cinemática)"}},
    {"Volume",                         {"Volumen", "Volume", "Volumen"}},
    {"Volume (Dry)",                   {"Volumen (trocken)", "Volume (matières sèches)", "Volumen (áridos)"}},
};

// Singular German, French, Spanish; then the plurals the rule would miss.
constexpr UnitWord kUnitWords[] = {
    // Length
    {"", "foot",                  {{"Fuß", "pied", "pie"}, {}}},
    {"", "feet",                  {{"Fuß", "pied", "pie"}, {}}},
    {"", "inch",                  {{"Zoll", "pouce", "pulgada"}, {}}},
    {"", "yard",                  {{"Yard", "yard", "yarda"}, {"Yards", nullptr, nullptr}}},
    {"", "mile",                  {{"Meile", "mille", "milla"}, {"Meilen", nullptr, nullptr}}},
    {"", "nautical mile",         {{"Seemeile", "mille marin", "milla náutica"},
                                   {"Seemeilen", "milles marins", "millas náuticas"}}},
    {"", "light year",            {{"Lichtjahr", "année-lumière", "año luz"},
                                   {"Lichtjahre", "années-lumière", "años luz"}}},
    {"", "astronomical unit",     {{"Astronomische Einheit", "unité astronomique", "unidad astronómica"},
                                   {"Astronomische Einheiten", "unités astronomiques", "unidades astronómicas"}}},
    {"", "angstrom",              {{"Ångström", "angström", "ángstrom"}, {nullptr, nullptr, "ángstroms"}}},
    {"", "micron",                {{"Mikron", "micron", "micra"}, {}}},
    // The length the catalogue calls an ounce is no ounce of mass.
    {"Distance", "ounce",         {{nullptr, nullptr, nullptr}, {}}},
    // Mass
    {"", "pound",                 {{"Pfund", "livre", "libra"}, {}}},
    {"", "ounce",                 {{"Unze", "once", "onza"}, {"Unzen", nullptr, nullptr}}},
    {"", "ounce(troy)",           {{"Feinunze", "once troy", "onza troy"},
                                   {"Feinunzen", "onces troy", "onzas troy"}}},
    {"", "stone",                 {{"Stone", "stone", "stone"}, {}}},
    {"", "ton",                   {{"amerikanische Tonne", "tonne courte", "tonelada corta"},
                                   {"amerikanische Tonnen", "tonnes courtes", "toneladas cortas"}}},
    {"", "ton(long)",             {{"britische Tonne", "tonne longue", "tonelada larga"},
                                   {"britische Tonnen", "tonnes longues", "toneladas largas"}}},
    {"", "ton(metric)",           {{"Tonne", "tonne", "tonelada"}, {"Tonnen", nullptr, nullptr}}},
    {"", "carat",                 {{"Karat", "carat", "quilate"}, {}}},
    {"", "grain",                 {{"Grain", "grain", "grano"}, {}}},
    // Time
    {"", "minute",                {{"Minute", "minute", "minuto"}, {"Minuten", nullptr, nullptr}}},
    {"", "hour",                  {{"Stunde", "heure", "hora"}, {"Stunden", nullptr, nullptr}}},
    {"", "day",                   {{"Tag", "jour", "día"}, {"Tage", nullptr, nullptr}}},
    {"", "week",                  {{"Woche", "semaine", "semana"}, {"Wochen", nullptr, nullptr}}},
    {"", "month (30 days)",       {{"Monat (30 Tage)", "mois (30 jours)", "mes (30 días)"},
                                   {"Monate (30 Tage)", "mois (30 jours)", "meses (30 días)"}}},
    {"", "year",                  {{"Jahr", "année", "año"}, {"Jahre", nullptr, nullptr}}},
    {"", "decade",                {{"Jahrzehnt", "décennie", "década"}, {"Jahrzehnte", nullptr, nullptr}}},
    {"", "century",               {{"Jahrhundert", "siècle", "siglo"}, {"Jahrhunderte", nullptr, nullptr}}},
    {"", "millennium",            {{"Jahrtausend", "millénaire", "milenio"}, {"Jahrtausende", nullptr, nullptr}}},
    // Area
    {"", "acre",                  {{"Acre", "acre", "acre"}, {}}},
    {"", "hectare",               {{"Hektar", "hectare", "hectárea"}, {}}},
    // Volume
    {"", "gallon",                {{"Gallone", "gallon", "galón"}, {"Gallonen", nullptr, "galones"}}},
    {"", "pint",                  {{"Pint", "pinte", "pinta"}, {"Pints", nullptr, nullptr}}},
    {"", "quart",                 {{"Quart", "quart", "cuarto de galón"}, {"Quarts", nullptr, "cuartos de galón"}}},
    {"", "cup",                   {{"Tasse", "tasse", "taza"}, {"Tassen", nullptr, nullptr}}},
    {"", "tablespoon",            {{"Esslöffel", "cuillère à soupe", "cucharada"}, {}}},
    {"", "teaspoon",              {{"Teelöffel", "cuillère à café", "cucharadita"}, {}}},
    {"", "bushel",                {{"Bushel", "boisseau", "bushel"}, {nullptr, "boisseaux", nullptr}}},
    {"Volume", "ounce",           {{"Flüssigunze", "once liquide", "onza líquida"},
                                   {"Flüssigunzen", "onces liquides", "onzas líquidas"}}},
    {"Flow", "ounce",             {{"Flüssigunze", "once liquide", "onza líquida"},
                                   {"Flüssigunzen", "onces liquides", "onzas líquidas"}}},
    // Temperature
    {"", "degree Celsius",        {{"Grad Celsius", "degré Celsius", "grado Celsius"}, {}}},
    {"", "degree Fahrenheit",     {{"Grad Fahrenheit", "degré Fahrenheit", "grado Fahrenheit"}, {}}},
    {"", "degree Rankine",        {{"Grad Rankine", "degré Rankine", "grado Rankine"}, {}}},
    {"", "degree Reaumur",        {{"Grad Réaumur", "degré Réaumur", "grado Réaumur"}, {}}},
    {"", "degree Réaumur",        {{"Grad Réaumur", "degré Réaumur", "grado Réaumur"}, {}}},
    {"", "Kelvin",                {{"Kelvin", "kelvin", "kelvin"}, {nullptr, nullptr, "kelvins"}}},
    {"", "kelvin",                {{"Kelvin", "kelvin", "kelvin"}, {nullptr, nullptr, "kelvins"}}},
    // Angle
    {"", "degree",                {{"Grad", "degré", "grado"}, {}}},
    {"Angle", "minute",           {{"Bogenminute", "minute d'arc", "minuto de arco"},
                                   {"Bogenminuten", "minutes d'arc", "minutos de arco"}}},
    {"Angle", "second",           {{"Bogensekunde", "seconde d'arc", "segundo de arco"},
                                   {"Bogensekunden", "secondes d'arc", "segundos de arco"}}},
    {"", "radian",                {{"Radiant", "radian", "radián"}, {nullptr, nullptr, "radianes"}}},
    {"", "revolution",            {{"Umdrehung", "tour", "revolución"}, {"Umdrehungen", nullptr, "revoluciones"}}},
    {"", "circle",                {{"Vollwinkel", "cercle", "círculo"}, {}}},
    {"", "right angle",           {{"rechter Winkel", "angle droit", "ángulo recto"},
                                   {"rechte Winkel", "angles droits", "ángulos rectos"}}},
    {"", "steradian",             {{"Steradiant", "stéradian", "estereorradián"}, {nullptr, nullptr, "estereorradianes"}}},
    // Pressure
    {"", "atmosphere",            {{"Atmosphäre", "atmosphère", "atmósfera"}, {"Atmosphären", nullptr, nullptr}}},
    {"", "psi",                   {{"psi", "psi", "psi"}, {nullptr, "psi", "psi"}}},
    {"", "torr",                  {{"Torr", "torr", "torr"}, {nullptr, "torr", "torr"}}},
    {"", "millimeter of mercury", {{"Millimeter Quecksilbersäule", "millimètre de mercure", "milímetro de mercurio"},
                                   {nullptr, "millimètres de mercure", "milímetros de mercurio"}}},
    {"", "centimeter of mercury", {{"Zentimeter Quecksilbersäule", "centimètre de mercure", "centímetro de mercurio"},
                                   {nullptr, "centimètres de mercure", "centímetros de mercurio"}}},
    {"", "inch of Mercury",       {{"Zoll Quecksilbersäule", "pouce de mercure", "pulgada de mercurio"},
                                   {nullptr, "pouces de mercure", "pulgadas de mercurio"}}},
    // Energy, power, charge, torque
    {"", "kilowatt hour",         {{"Kilowattstunde", "kilowattheure", "kilovatio hora"},
                                   {"Kilowattstunden", nullptr, "kilovatios hora"}}},
    {"", "watt hour",             {{"Wattstunde", "wattheure", "vatio hora"}, {"Wattstunden", nullptr, "vatios hora"}}},
    {"", "watt second",           {{"Wattsekunde", "wattseconde", "vatio segundo"},
                                   {"Wattsekunden", nullptr, "vatios segundo"}}},
    {"", "electronvolt",          {{"Elektronenvolt", "électronvolt", "electronvoltio"}, {}}},
    {"", "British thermal unit",  {{nullptr, nullptr, "unidad térmica británica"},
                                   {nullptr, nullptr, "unidades térmicas británicas"}}},
    {"", "ton of TNT",            {{"Tonne TNT", "tonne de TNT", "tonelada de TNT"},
                                   {"Tonnen TNT", "tonnes de TNT", "toneladas de TNT"}}},
    {"", "horsepower",            {{nullptr, nullptr, "caballo de fuerza"}, {nullptr, nullptr, "caballos de fuerza"}}},
    {"", "horsepower (metric)",   {{"Pferdestärke", "cheval-vapeur", "caballo de vapor"},
                                   {"Pferdestärken", "chevaux-vapeur", "caballos de vapor"}}},
    {"", "ampere hour",           {{"Amperestunde", "ampère-heure", "amperio hora"},
                                   {"Amperestunden", "ampères-heures", "amperios hora"}}},
    {"", "newton meter",          {{"Newtonmeter", "newton-mètre", "newton metro"},
                                   {nullptr, "newtons-mètres", "newtons metro"}}},
    // Force, velocity
    {"", "kilogram-force",        {{"Kilopond", "kilogramme-force", "kilogramo-fuerza"},
                                   {nullptr, "kilogrammes-force", "kilogramos-fuerza"}}},
    {"", "gram-force",            {{"Pond", "gramme-force", "gramo-fuerza"}, {nullptr, "grammes-force", "gramos-fuerza"}}},
    {"", "pound-force",           {{nullptr, "livre-force", "libra-fuerza"}, {nullptr, "livres-force", "libras-fuerza"}}},
    {"", "dyne",                  {{"Dyn", "dyne", "dina"}, {}}},
    {"", "knot",                  {{"Knoten", "nœud", "nudo"}, {}}},
};

// Each is also its own name without a prefix ("Meter", "mètre", "metro").
constexpr PrefixedBase kPrefixedBases[] = {
    {"meter",   {{"meter", "mètre", "metro"}, {}}},
    {"gram",    {{"gramm", "gramme", "gramo"}, {}}},
    {"second",  {{"sekunde", "seconde", "segundo"}, {"sekunden", nullptr, nullptr}}},
    {"liter",   {{"liter", "litre", "litro"}, {}}},
    {"joule",   {{"joule", "joule", "julio"}, {}}},
    {"watt",    {{"watt", "watt", "vatio"}, {}}},
    {"pascal",  {{"pascal", "pascal", "pascal"}, {nullptr, nullptr, "pascales"}}},
    {"newton",  {{"newton", "newton", "newton"}, {nullptr, nullptr, "newtons"}}},
    {"ampere",  {{"ampere", "ampère", "amperio"}, {}}},
    {"coulomb", {{"coulomb", "coulomb", "culombio"}, {}}},
    {"farad",   {{"farad", "farad", "faradio"}, {}}},
    {"henry",   {{"henry", "henry", "henrio"}, {nullptr, "henrys", nullptr}}},
    {"gray",    {{"gray", "gray", "gray"}, {nullptr, nullptr, "grays"}}},
    {"siemens", {{"siemens", "siemens", "siemens"}, {nullptr, nullptr, "siemens"}}},
    {"siemen",  {{"siemens", "siemens", "siemens"}, {nullptr, nullptr, "siemens"}}},
    {"weber",   {{"weber", "weber", "weber"}, {nullptr, nullptr, "webers"}}},
    {"volt",    {{"volt", "volt", "voltio"}, {}}},
    {"tesla",   {{"tesla", "tesla", "tesla"}, {}}},
    {"sievert", {{"sievert", "sievert", "sievert"}, {nullptr, nullptr, "sieverts"}}},
    {"mole",    {{"mol", "mole", "mol"}, {nullptr, nullptr, "moles"}}},
    {"bar",     {{"bar", "bar", "bar"}, {nullptr, nullptr, "bares"}}},
    {"calorie", {{"kalorie", "calorie", "caloría"}, {"kalorien", nullptr, nullptr}}},
    {"bit",     {{"bit", "bit", "bit"}, {nullptr, nullptr, "bits"}}},
    {"byte",    {{"byte", "octet", "byte"}, {}}},
    {"poise",   {{"poise", "poise", "poise"}, {}}},
    {"stokes",  {{"stokes", "stokes", "stokes"}, {nullptr, nullptr, "stokes"}}},
    {"parsec",  {{"parsec", "parsec", "pársec"}, {nullptr, nullptr, "pársecs"}}},
};

constexpr Prefix kPrefixes[] = {
    {"yotta", {"Yotta", "yotta", "yotta"}, "yottá"},
    {"zetta", {"Zetta", "zetta", "zetta"}, "zettá"},
    {"exa",   {"Exa",   "exa",   "exa"},   "exá"},
    {"peta",  {"Peta",  "péta",  "peta"},  "petá"},
    {"tera",  {"Tera",  "téra",  "tera"},  "terá"},
    {"giga",  {"Giga",  "giga",  "giga"},  "gigá"},
    {"mega",  {"Mega",  "méga",  "mega"},  "megá"},
    {"kilo",  {"Kilo",  "kilo",  "kilo"},  "kiló"},
    {"hecto", {"Hekto", "hecto", "hecto"}, "hectó"},
    {"deka",  {"Deka",  "déca",  "deca"},  "decá"},
    {"deca",  {"Deka",  "déca",  "deca"},  "decá"},
    {"deci",  {"Dezi",  "déci",  "deci"},  "decí"},
    {"centi", {"Zenti", "centi", "centi"}, "centí"},
    {"milli", {"Milli", "milli", "mili"},  "milí"},
    {"micro", {"Mikro", "micro", "micro"}, "micró"},
    {"nano",  {"Nano",  "nano",  "nano"},  "nanó"},
    {"pico",  {"Piko",  "pico",  "pico"},  "picó"},
    {"femto", {"Femto", "femto", "femto"}, "femtó"},
    {"atto",  {"Atto",  "atto",  "atto"},  "attó"},
};

constexpr Qualifier kQualifiers[] = {
    {"(UK)", {}}, {"(US)", {}}, {"(IT)", {}}, {"(th)", {}}, {"(th.)", {}}, {"(int.)", {}},
    {"(SI)", {}}, {"(15 °C)", {}}, {"(20 °C)", {}}, {"(39 °F)", {}}, {"(59 °F)", {}},
    {"(metric)",     {"(metrisch)", "(métrique)", "(métr.)"}},
    {"(difference)", {"(Differenz)", "(différence)", "(diferencia)"}},
    {"(mean)",       {"(Mittel)", "(moyenne)", "(media)"}},
    {"(365 days)",   {"(365 Tage)", "(365 jours)", "(365 días)"}},
};

// Words the translations give several units, settled as the English
// collision table settles its words: by the rest of the phrase, or not at
// all.
constexpr UnitCollision kLocalCollisions[] = {
    {"Grad", {"Angle|degree", "Temperature|degree Celsius"},
     "German writes Grad for the angle and for a temperature in Celsius (20 Grad)"},
    {"degré", {"Angle|degree", "Temperature|degree Celsius"}, "as Grad, in French"},
    {"degrés", {"Angle|degree", "Temperature|degree Celsius"}, "as Grad, in French"},
    {"degre", {"Angle|degree", "Temperature|degree Celsius"}, "degré typed without its accent"},
    {"degres", {"Angle|degree", "Temperature|degree Celsius"}, "degrés typed without its accent"},
    {"grado", {"Angle|degree", "Temperature|degree Celsius"}, "as Grad, in Spanish"},
    {"grados", {"Angle|degree", "Temperature|degree Celsius"}, "as Grad, in Spanish"},
};
// clang-format on

int Slot(NameLanguage language) {
    switch (language) {
        case NameLanguage::German:
            return 0;
        case NameLanguage::French:
            return 1;
        case NameLanguage::Spanish:
            return 2;
        case NameLanguage::English:
            break;
    }
    return -1;
}

bool EndsWithAny(std::string_view word, std::initializer_list<std::string_view> endings) {
    return std::any_of(endings.begin(), endings.end(),
                       [&](std::string_view e) { return word.ends_with(e); });
}

// The plural by rule of a single word (a name of several words takes it on
// its first: "degrés Celsius", "caballos de vapor").
std::string PluralByRule(std::string_view name, int slot) {
    const std::size_t space = name.find(' ');
    const std::string_view head = name.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? "" : name.substr(space);
    std::string plural(head);
    if (slot == 1 && !EndsWithAny(head, {"s", "x", "z"}))
        plural += "s";
    if (slot == 2) {
        if (EndsWithAny(head, {"a", "e", "i", "o", "u", "é"}))
            plural += "s";
        else if (head.ends_with("z"))
            plural.replace(plural.size() - 1, 1, "ces");
        else if (!head.ends_with("s"))
            plural += "es";
    }
    return plural.append(rest);
}

std::string Pick(const Names& names, int slot, bool plural) {
    if (plural && names.plural[slot] != nullptr)
        return names.plural[slot];
    const std::string singular = names.singular[slot];
    if (!plural || slot == 0)
        return singular;
    return PluralByRule(singular, slot);
}

const UnitWord* FindWord(std::string_view category, std::string_view english) {
    const UnitWord* any = nullptr;
    for (const UnitWord& w : kUnitWords) {
        if (english != w.english)
            continue;
        if (category == w.category)
            return &w;
        if (*w.category == '\0')
            any = &w;
    }
    return any;
}

// A prefix with a unit that takes one, or that unit alone.
std::optional<std::string> Prefixed(std::string_view word, int slot, bool plural) {
    for (const PrefixedBase& base : kPrefixedBases) {
        if (!word.ends_with(base.english))
            continue;
        const std::string_view head = word.substr(0, word.size() - std::strlen(base.english));
        std::string stem = Pick(base.names, slot, plural);
        if (head.empty()) {
            if (slot == 0)
                stem[0] = static_cast<char>(stem[0] - ('a' - 'A'));
            return stem;
        }
        for (const Prefix& prefix : kPrefixes) {
            if (head != prefix.english)
                continue;
            const bool stressed = slot == 2 && std::string_view(base.english) == "meter";
            return (stressed ? prefix.spanishBeforeMetro : prefix.names[slot]) + stem;
        }
    }
    return std::nullopt;
}

// One part of a name between "/" and "·": a word, its power, its qualifier.
std::optional<std::string> TranslatePart(std::string_view category, std::string_view part, int slot,
                                         bool plural) {
    if (const UnitWord* w = FindWord(category, part)) {
        if (w->names.singular[slot] == nullptr)
            return std::nullopt;
        return Pick(w->names, slot, plural);
    }
    if (const std::size_t open = part.find('('); open != std::string_view::npos && open > 0) {
        const std::string_view qualifier = part.substr(open);
        std::size_t end = open;
        while (end > 0 && part[end - 1] == ' ')
            --end;
        for (const Qualifier& q : kQualifiers) {
            if (qualifier != q.english)
                continue;
            const std::optional<std::string> word =
                TranslatePart(category, part.substr(0, end), slot, plural);
            if (!word)
                return std::nullopt;
            return *word + std::string(part.substr(end, open - end)) +
                   (q.names[slot] != nullptr ? q.names[slot] : q.english);
        }
        return std::nullopt;
    }
    for (std::string_view power : {"²", "³"}) {
        if (part.ends_with(power) && part.size() > power.size()) {
            const std::optional<std::string> word =
                TranslatePart(category, part.substr(0, part.size() - power.size()), slot, plural);
            return word ? std::optional(*word + std::string(power)) : std::nullopt;
        }
    }
    return Prefixed(part, slot, plural);
}

// The whole name, part by part; the first part takes the plural
// ("kilomètres/heure").
std::optional<std::string> Translate(std::string_view category, std::string_view name, int slot,
                                     bool plural) {
    std::string out;
    std::size_t at = 0;
    bool first = true;
    while (at <= name.size()) {
        std::size_t end = name.size();
        std::string_view separator;
        for (std::string_view s : {"/", "·"}) {
            const std::size_t found = name.find(s, at);
            if (found < end) {
                end = found;
                separator = s;
            }
        }
        const std::optional<std::string> part =
            TranslatePart(category, name.substr(at, end - at), slot, plural && first);
        if (!part)
            return std::nullopt;
        out.append(*part).append(separator);
        first = false;
        if (separator.empty())
            break;
        at = end + separator.size();
    }
    return out;
}

const CategoryName* FindCategoryName(std::string_view english) {
    for (const CategoryName& c : kCategories) {
        if (english == c.english)
            return &c;
    }
    return nullptr;
}

// The name shown for a built-in unit of a built-in category, or nothing when
// it keeps its English name. others: whether another unit of the category
// is called that.
template <typename OtherNamed>
std::optional<std::string> Shown(std::string_view category, std::string_view unit, int slot,
                                 bool plural, OtherNamed others) {
    std::optional<std::string> text = Translate(category, unit, slot, plural);
    if (!text || *text == unit || others(*text))
        return std::nullopt;
    return text;
}

// ß to ss, German umlauts to ae/oe/ue, French and Spanish accents dropped:
// how a keyboard without them writes the word.
std::string WithoutAccents(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kFolds[] = {
        {"ß", "ss"}, {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"}, {"Ö", "Oe"},
        {"Ü", "Ue"}, {"à", "a"},  {"á", "a"},  {"â", "a"},  {"é", "e"},  {"è", "e"},
        {"ê", "e"},  {"í", "i"},  {"î", "i"},  {"ó", "o"},  {"ô", "o"},  {"ú", "u"},
        {"û", "u"},  {"ç", "c"},  {"Å", "A"},  {"Á", "A"},  {"É", "E"},
    };
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool folded = false;
        for (const auto& [from, to] : kFolds) {
            if (text.substr(i).starts_with(from)) {
                out += to;
                i += from.size();
                folded = true;
                break;
            }
        }
        if (!folded)
            out += text[i++];
    }
    return out;
}

std::vector<LocalUnitWord> MakeUnitWords() {
    std::vector<LocalUnitWord> words;
    std::set<std::pair<std::string, std::string>> seen;
    for (const BuiltinCategory& category : BuiltinCatalog()) {
        if (category.kind != CategoryKind::Linear)
            continue;
        auto others = [&](std::string_view text) {
            return std::any_of(category.units.begin(), category.units.end(),
                               [&](const BuiltinUnit& u) { return text == u.Name(); });
        };
        for (const BuiltinUnit& unit : category.units) {
            const std::string_view name = unit.Name();
            // A compound is read as its parts ("Kilometer/Stunde").
            if (name.find('/') != std::string_view::npos ||
                name.find("·") != std::string_view::npos)
                continue;
            const std::string wanted = std::string(category.name) + "|" + std::string(unit.Name());
            for (int slot = 0; slot < kLanguages; ++slot) {
                for (bool plural : {false, true}) {
                    const std::optional<std::string> text =
                        Shown(category.name, name, slot, plural, others);
                    if (!text)
                        continue;
                    for (const std::string& form : {*text, WithoutAccents(*text)}) {
                        if (form != name && !others(form) && seen.insert({form, wanted}).second)
                            words.push_back({form, wanted});
                    }
                }
            }
        }
    }
    return words;
}

// Shown name to English names, for one language: what FindShown* look up.
using ReverseTable = std::map<std::string, std::vector<std::string>, std::less<>>;

const ReverseTable& ReverseUnits(int slot) {
    static const std::vector<ReverseTable> tables = [] {
        std::vector<ReverseTable> t(kLanguages);
        for (int s = 0; s < kLanguages; ++s) {
            for (const BuiltinCategory& category : BuiltinCatalog()) {
                for (const BuiltinUnit& unit : category.units) {
                    if (std::optional<std::string> text =
                            Translate(category.name, unit.Name(), s, false)) {
                        std::vector<std::string>& names = t[static_cast<std::size_t>(s)][*text];
                        if (std::find(names.begin(), names.end(), unit.Name()) == names.end())
                            names.emplace_back(unit.Name());
                    }
                }
            }
        }
        return t;
    }();
    return tables[static_cast<std::size_t>(slot)];
}

}  // namespace

NameLanguage NameLanguageOf(std::string_view code) {
    const std::string_view language = code.substr(0, code.find_first_of("_.@-"));
    if (language == "de")
        return NameLanguage::German;
    if (language == "fr")
        return NameLanguage::French;
    if (language == "es")
        return NameLanguage::Spanish;
    return NameLanguage::English;
}

NameLanguage FirstNameLanguage(std::span<const std::string> codes) {
    for (const std::string& code : codes) {
        const std::string_view language =
            std::string_view(code).substr(0, code.find_first_of("_.@-"));
        if (language == "en" || language == "C" || language == "POSIX")
            return NameLanguage::English;
        if (const NameLanguage found = NameLanguageOf(code); found != NameLanguage::English)
            return found;
    }
    return NameLanguage::English;
}

std::string DisplayName(const UnitCategory& category, NameLanguage language) {
    const int slot = Slot(language);
    if (slot < 0 || category.custom)
        return category.name;
    const CategoryName* names = FindCategoryName(category.name);
    return names ? names->names[slot] : category.name;
}

std::string DisplayName(const UnitCategory& category, const UnitEntry& unit, NameLanguage language,
                        bool withAbbreviation) {
    const int slot = Slot(language);
    std::optional<std::string> text;
    if (slot >= 0 && !category.custom && !unit.custom) {
        text = Shown(category.name, unit.name, slot, false, [&](std::string_view name) {
            const UnitEntry* other = category.FindUnit(name);
            return other != nullptr && other != &unit;
        });
    }
    std::string out = text ? std::move(*text) : unit.name;
    if (withAbbreviation && unit.abbreviation != " ")
        out.append(" [").append(unit.abbreviation).append("]");
    return out;
}

UnitCategory* FindShownCategory(const UnitCatalog& catalog, std::string_view shown,
                                NameLanguage language) {
    UnitCategory* stored = catalog.FindCategory(shown);
    if (stored != nullptr && DisplayName(*stored, language) == shown)
        return stored;
    const int slot = Slot(language);
    if (slot >= 0) {
        for (const CategoryName& c : kCategories) {
            if (shown != c.names[slot])
                continue;
            UnitCategory* category = catalog.FindCategory(c.english);
            if (category != nullptr && !category->custom)
                return category;
        }
    }
    return stored;
}

const UnitEntry* FindShownUnit(const UnitCategory& category, std::string_view shown,
                               NameLanguage language) {
    const UnitEntry* stored = category.FindUnit(shown);
    if (stored != nullptr && DisplayName(category, *stored, language) == shown)
        return stored;
    const int slot = Slot(language);
    if (slot >= 0) {
        const ReverseTable& table = ReverseUnits(slot);
        if (const auto it = table.find(shown); it != table.end()) {
            for (const std::string& english : it->second) {
                const UnitEntry* unit = category.FindUnit(english);
                if (unit != nullptr && DisplayName(category, *unit, language) == shown)
                    return unit;
            }
        }
    }
    return stored;
}

std::span<const LocalUnitWord> LocalUnitWords() {
    static const std::vector<LocalUnitWord> words = MakeUnitWords();
    return words;
}

std::span<const UnitCollision> LocalCollisions() {
    return kLocalCollisions;
}
