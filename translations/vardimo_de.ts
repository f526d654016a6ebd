<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AllUnitsPane</name>
    <message>
        <source>All Units</source>
        <translation>Alle Einheiten</translation>
    </message>
    <message>
        <source>The input in every unit</source>
        <translation>Die Eingabe in jeder Einheit</translation>
    </message>
    <message>
        <source>Ctrl+C copies a value; a double-click makes its unit the output unit</source>
        <translation>Strg+C kopiert einen Wert; ein Doppelklick macht seine Einheit zur Ausgabeeinheit</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>ConversionFormWidget</name>
    <message>
        <source>Click on the icon to invert currently selected units</source>
        <translation>Klicken Sie auf das Symbol, um die gewählten Einheiten zu vertauschen</translation>
    </message>
    <message>
        <source>Select Category  </source>
        <translation>Kategorie wählen  </translation>
    </message>
    <message>
        <source>Select Units   </source>
        <translation>Einheiten wählen   </translation>
    </message>
    <message>
        <source>Result  </source>
        <translation>Ergebnis  </translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>EINGABE</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>AUSGABE</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Input unit</source>
        <translation>Eingabeeinheit</translation>
    </message>
    <message>
        <source>Output unit</source>
        <translation>Ausgabeeinheit</translation>
    </message>
    <message>
        <source>A number, a fraction such as 7/8 or 2+3/4, or an expression</source>
        <translation>Eine Zahl, ein Bruch wie 7/8 oder 2+3/4 oder ein Ausdruck</translation>
    </message>
    <message>
        <source>Ctrl+C copies the result</source>
        <translation>Strg+C kopiert das Ergebnis</translation>
    </message>
    <message>
        <source>Invert units</source>
        <translation>Einheiten vertauschen</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Strg+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Strg+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Strg+V</translation>
    </message>
    <message>
        <source>Enter your value in the Input Box :

as Decimal, e.g. 1.75
as Exponent, e.g. 1.2e-5
as Partial Fraction, e.g. 7/8  or
as Mixed Fraction, e.g. 2+3/4  (for 2¾).</source>
        <translation>Geben Sie Ihren Wert in das Eingabefeld ein:

als Dezimalzahl, z. B. 1.75
mit Exponent, z. B. 1.2e-5
als echten Bruch, z. B. 7/8  oder
als gemischten Bruch, z. B. 2+3/4  (für 2¾).</translation>
    </message>
</context>
<context>
    <name>CoordinatesDialog</name>
    <message>
        <source>Coordinate Conversion</source>
        <translation>Koordinatenumrechnung</translation>
    </message>
    <message>
        <source>&amp;Latitude </source>
        <translation>&amp;Breite </translation>
    </message>
    <message>
        <source>L&amp;ongitude</source>
        <translation>&amp;Länge</translation>
    </message>
    <message>
        <source>Select &amp;Ellipsoid </source>
        <translation>&amp;Ellipsoid wählen </translation>
    </message>
    <message>
        <source>&amp;Position (any form, typed or pasted)</source>
        <translation>&amp;Position (beliebige Form, getippt oder eingefügt)</translation>
    </message>
    <message>
        <source>Decimal Lat / Long  </source>
        <translation>Dezimal Breite / Länge  </translation>
    </message>
    <message>
        <source>  &amp;Degrees     Minutes     Seconds</source>
        <translation>  &amp;Grad     Minuten     Sekunden</translation>
    </message>
    <message>
        <source>UTM </source>
        <translation>UTM </translation>
    </message>
    <message>
        <source>&amp;MGRS </source>
        <translation>&amp;MGRS </translation>
    </message>
    <message>
        <source>Ellipsoid</source>
        <translation>Ellipsoid</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>40.446 -79.982, 40°26′46″N 79°58′56″W, 17T 589138 4477813 or 17TNE8913877813</source>
        <translation>40.446 -79.982, 40°26′46″N 79°58′56″W, 17T 589138 4477813 oder 17TNE8913877813</translation>
    </message>
    <message>
        <source>MGRS reference</source>
        <translation>MGRS-Bezug</translation>
    </message>
    <message>
        <source>Nor&amp;thern</source>
        <translation>&amp;Nord</translation>
    </message>
    <message>
        <source>&amp;Southern</source>
        <translation>&amp;Süd</translation>
    </message>
    <message>
        <source>Latitude degrees</source>
        <translation>Breite Grad</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Breite Minuten</translation>
    </message>
    <message>
        <source>Latitude seconds</source>
        <translation>Breite Sekunden</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>Länge Grad</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Länge Minuten</translation>
    </message>
    <message>
        <source>Longitude seconds</source>
        <translation>Länge Sekunden</translation>
    </message>
    <message>
        <source>&amp;Northing </source>
        <translation>Hoch&amp;wert </translation>
    </message>
    <message>
        <source>E&amp;asting</source>
        <translation>&amp;Rechtswert</translation>
    </message>
    <message>
        <source>&amp;Zone Number</source>
        <translation>&amp;Zonennummer</translation>
    </message>
    <message>
        <source>&amp;Hemisphere</source>
        <translation>&amp;Hemisphäre</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>timeout</source>
        <comment>the word of the connection timeout label whose first letter is the mnemonic</comment>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>Update Options </source>
        <translation>Aktualisierung </translation>
    </message>
    <message>
        <source>&amp;Automatic (update when currency selected; one update per day)</source>
        <translation>&amp;Automatisch (Aktualisierung bei Wahl einer Währung; einmal am Tag)</translation>
    </message>
    <message>
        <source>Automatic (update on &amp;program start; one update per day)</source>
        <translation>Automatisch (Aktualisierung beim &amp;Programmstart; einmal am Tag)</translation>
    </message>
    <message>
        <source>&amp;Manual (no automatic updates)</source>
        <translation>&amp;Manuell (keine automatische Aktualisierung)</translation>
    </message>
    <message>
        <source>Update &amp;Now</source>
        <translation>&amp;Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&lt;&lt; Last updated date &gt;&gt;</source>
        <translation>&lt;&lt; Datum der letzten Aktualisierung &gt;&gt;</translation>
    </message>
    <message>
        <source>Connection timeout (seconds)</source>
        <translation>Zeitlimit der Verbindung (Sekunden)</translation>
    </message>
    <message>
        <source>(The last stop is no time limit)</source>
        <translation>(Die letzte Stufe ist kein Zeitlimit)</translation>
    </message>
</context>
<context>
    <name>CustomCategoriesDialog</name>
    <message>
        <source>Add / Remove Categories</source>
        <translation>Kategorien hinzufügen / entfernen</translation>
    </message>
    <message>
        <source>Add &amp;Categories </source>
        <translation>&amp;Kategorien hinzufügen </translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>Name der neuen Kategorie</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Remove Ca&amp;tegories </source>
        <translation>Kategorien &amp;entfernen </translation>
    </message>
    <message>
        <source>Category to remove</source>
        <translation>Zu entfernende Kategorie</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ent&amp;fernen</translation>
    </message>
</context>
<context>
    <name>CustomUnitsDialog</name>
    <message>
        <source>Add / Remove Units</source>
        <translation>Einheiten hinzufügen / entfernen</translation>
    </message>
    <message>
        <source>Select &amp;Category </source>
        <translation>&amp;Kategorie wählen </translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Add Unit </source>
        <translation>Einheit hinzufügen </translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>&amp;Umkehren</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Target Name [Output]</source>
        <translation>&amp;Zielname [Ausgabe]</translation>
    </message>
    <message>
        <source>&amp;Source Name [Input]</source>
        <translation>&amp;Quellname [Eingabe]</translation>
    </message>
    <message>
        <source>C&amp;oefficient </source>
        <translation>K&amp;oeffizient </translation>
    </message>
    <message>
        <source>&amp;Preview </source>
        <translation>&amp;Vorschau </translation>
    </message>
</context>
<context>
    <name>DialogMessageBox</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>ExportImport</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>FavouritesPane</name>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Favourite unit pairs</source>
        <translation>Bevorzugte Einheitenpaare</translation>
    </message>
    <message>
        <source>Enter or a double-click brings a pair into the form; Delete removes it; drag to reorder</source>
        <translation>Eingabetaste oder Doppelklick holt ein Paar ins Formular; Entf entfernt es; Ziehen ordnet um</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>General Options</source>
        <translation>Allgemeine Optionen</translation>
    </message>
    <message>
        <source>&amp;Always on Top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Remember &amp;last used category and units on startup</source>
        <translation>&amp;Zuletzt verwendete Kategorie und Einheiten beim Start wiederherstellen</translation>
    </message>
    <message>
        <source>Show a&amp;bbreviations when available</source>
        <translation>A&amp;bkürzungen anzeigen, wenn vorhanden</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemvorgabe</translation>
    </message>
    <message>
        <source>A new language is used from the next start.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>La&amp;nguage:</source>
        <translation>&amp;Sprache:</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
</context>
<context>
    <name>HistoryPane</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Conversion history</source>
        <translation>Verlauf der Umrechnungen</translation>
    </message>
    <message>
        <source>Enter or a double-click brings a conversion back into the form</source>
        <translation>Eingabetaste oder Doppelklick holt eine Umrechnung ins Formular zurück</translation>
    </message>
    <message>
        <source>Add to &amp;Favourites</source>
        <translation>Zu &amp;Favoriten hinzufügen</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Picture Error</source>
        <translation>Bildfehler</translation>
    </message>
    <message>
        <source>FindResource() Failed	</source>
        <translation>FindResource() fehlgeschlagen	</translation>
    </message>
    <message>
        <source>LoadResource() Failed	</source>
        <translation>LoadResource() fehlgeschlagen	</translation>
    </message>
    <message>
        <source>IPicture interface is not supported	</source>
        <translation>Die Schnittstelle IPicture wird nicht unterstützt	</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>All&amp;gemein</translation>
    </message>
    <message>
        <source>&amp;Result Format</source>
        <translation>&amp;Ergebnisformat</translation>
    </message>
    <message>
        <source>&amp;Visible Categories</source>
        <translation>Sichtbare &amp;Kategorien</translation>
    </message>
    <message>
        <source>C&amp;urrency</source>
        <translation>&amp;Währung</translation>
    </message>
</context>
<context>
    <name>QuickConvertBar</name>
    <message>
        <source>Quick convert: 5 ft 11 in to cm (Ctrl+K)</source>
        <translation>Umrechnen: 5 ft 11 in in cm (Strg+K)</translation>
    </message>
    <message>
        <source>Quick convert</source>
        <translation>Schnell umrechnen</translation>
    </message>
    <message>
        <source>Which unit is meant</source>
        <translation>Welche Einheit gemeint ist</translation>
    </message>
    <message>
        <source>Units the word may mean</source>
        <translation>Einheiten, die das Wort meinen kann</translation>
    </message>
    <message>
        <source>Which one?</source>
        <translation>Welche?</translation>
    </message>
    <message>
        <source>Quick convert answer</source>
        <translation>Antwort der Schnellumrechnung</translation>
    </message>
    <message>
        <source>How the phrase was read</source>
        <translation>Wie der Satz gelesen wurde</translation>
    </message>
</context>
<context>
    <name>ResultFormatPage</name>
    <message>
        <source>Select the format of the result  </source>
        <translation>Format des Ergebnisses wählen  </translation>
    </message>
    <message>
        <source>&amp;AutoFormat</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>Wi&amp;ssenschaftlich</translation>
    </message>
    <message>
        <source>&amp;Fixed</source>
        <translation>&amp;Festkomma</translation>
    </message>
    <message>
        <source>Set decimal &amp;precision</source>
        <translation>&amp;Dezimalstellen festlegen</translation>
    </message>
    <message>
        <source>Preview  </source>
        <translation>Vorschau  </translation>
    </message>
    <message>
        <source>Numbers  </source>
        <translation>Zahlen  </translation>
    </message>
    <message>
        <source>Decimal co&amp;mma (1,5; a function&apos;s arguments separated by &apos;;&apos;)</source>
        <translation>De&amp;zimalkomma (1,5; die Argumente einer Funktion durch &apos;;&apos; getrennt)</translation>
    </message>
</context>
<context>
    <name>RibbonBar</name>
    <message>
        <source>Quick Access Toolbar</source>
        <translation>Symbolleiste für den Schnellzugriff</translation>
    </message>
</context>
<context>
    <name>SearchUnitsPane</name>
    <message>
        <source>Search Units</source>
        <translation>Einheiten suchen</translation>
    </message>
</context>
<context>
    <name>SearchUnitsWidget</name>
    <message>
        <source>Search units</source>
        <translation>Einheiten suchen</translation>
    </message>
    <message>
        <source>Up and Down choose a unit found, Enter shows it in the form</source>
        <translation>Auf und Ab wählen eine gefundene Einheit, die Eingabetaste zeigt sie im Formular</translation>
    </message>
    <message>
        <source>Units found</source>
        <translation>Gefundene Einheiten</translation>
    </message>
</context>
<context>
    <name>SheetEditor</name>
    <message>
        <source>One unit expression per line; each line&apos;s answer stands beside it</source>
        <translation>Ein Einheitenausdruck je Zeile; die Antwort jeder Zeile steht daneben</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>No answer: </source>
        <translation>Keine Antwort: </translation>
    </message>
    <message>
        <source>Answer: </source>
        <translation>Antwort: </translation>
    </message>
    <message>
        <source>Copy &amp;Answer</source>
        <translation>A&amp;ntwort kopieren</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Downloading currency rates</source>
        <translation>Wechselkurse werden geladen</translation>
    </message>
    <message>
        <source>Stop downloading the currency rates (Esc)</source>
        <translation>Laden der Wechselkurse abbrechen (Esc)</translation>
    </message>
</context>
<context>
    <name>VisibleCategoriesPage</name>
    <message>
        <source>Visible categories</source>
        <translation>Sichtbare Kategorien</translation>
    </message>
    <message>
        <source>&amp;Display All Categories</source>
        <translation>&amp;Alle Kategorien anzeigen</translation>
    </message>
</context>
<context>
    <name>WorksheetPane</name>
    <message>
        <source>Sheets (*.sheet *.txt);;All files (*)</source>
        <translation>Blätter (*.sheet *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Opening the sheet</source>
        <translation>Das Blatt wird geöffnet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Open Sheet</source>
        <translation>Blatt öffnen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save Sheet As</source>
        <translation>Blatt speichern unter</translation>
    </message>
    <message>
        <source>As &amp;Text...</source>
        <translation>Als &amp;Text...</translation>
    </message>
    <message>
        <source>As &amp;CSV...</source>
        <translation>Als &amp;CSV...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>Antwort kopieren</translation>
    </message>
    <message>
        <source>Save Sheet</source>
        <translation>Blatt speichern</translation>
    </message>
    <message>
        <source>Export Sheet as CSV</source>
        <translation>Blatt als CSV exportieren</translation>
    </message>
    <message>
        <source>Export Sheet as Text</source>
        <translation>Blatt als Text exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export Sheet</source>
        <translation>Blatt exportieren</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
</context>
</TS>
