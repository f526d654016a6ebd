<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AllUnitsPane</name>
    <message>
        <source>All Units</source>
        <translation>Todas las unidades</translation>
    </message>
    <message>
        <source>The input in every unit</source>
        <translation>La entrada en cada unidad</translation>
    </message>
    <message>
        <source>Ctrl+C copies a value; a double-click makes its unit the output unit</source>
        <translation>Ctrl+C copia un valor; un doble clic hace de su unidad la unidad de salida</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
</context>
<context>
    <name>ConversionFormWidget</name>
    <message>
        <source>Click on the icon to invert currently selected units</source>
        <translation>Haga clic en el icono para intercambiar las unidades elegidas</translation>
    </message>
    <message>
        <source>Select Category  </source>
        <translation>Elegir categoría  </translation>
    </message>
    <message>
        <source>Select Units   </source>
        <translation>Elegir unidades   </translation>
    </message>
    <message>
        <source>Result  </source>
        <translation>Resultado  </translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>ENTRADA</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>SALIDA</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Input unit</source>
        <translation>Unidad de entrada</translation>
    </message>
    <message>
        <source>Output unit</source>
        <translation>Unidad de salida</translation>
    </message>
    <message>
        <source>A number, a fraction such as 7/8 or 2+3/4, or an expression</source>
        <translation>Un número, una fracción como 7/8 o 2+3/4, o una expresión</translation>
    </message>
    <message>
        <source>Ctrl+C copies the result</source>
        <translation>Ctrl+C copia el resultado</translation>
    </message>
    <message>
        <source>Invert units</source>
        <translation>Intercambiar unidades</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Cor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <source>Enter your value in the Input Box :

as Decimal, e.g. 1.75
as Exponent, e.g. 1.2e-5
as Partial Fraction, e.g. 7/8  or
as Mixed Fraction, e.g. 2+3/4  (for 2¾).</source>
        <translation>Escriba su valor en el cuadro de entrada:

como decimal, p. ej. 1.75
con exponente, p. ej. 1.2e-5
como fracción, p. ej. 7/8  o
como fracción mixta, p. ej. 2+3/4  (para 2¾).</translation>
    </message>
</context>
<context>
    <name>CoordinatesDialog</name>
    <message>
        <source>Coordinate Conversion</source>
        <translation>Conversión de coordenadas</translation>
    </message>
    <message>
        <source>&amp;Latitude </source>
        <translation>&amp;Latitud </translation>
    </message>
    <message>
        <source>L&amp;ongitude</source>
        <translation>L&amp;ongitud</translation>
    </message>
    <message>
        <source>Select &amp;Ellipsoid </source>
        <translation>Elegir &amp;elipsoide </translation>
    </message>
    <message>
        <source>&amp;Position (any form, typed or pasted)</source>
        <translation>&amp;Posición (cualquier forma, escrita o pegada)</translation>
    </message>
    <message>
        <source>Decimal Lat / Long  </source>
        <translation>Lat. / long. decimales  </translation>
    </message>
    <message>
        <source>  &amp;Degrees     Minutes     Seconds</source>
        <translation>  &amp;Grados     Minutos     Segundos</translation>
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
        <translation>Elipsoide</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>40.446 -79.982, 40°26′46″N 79°58′56″W, 17T 589138 4477813 or 17TNE8913877813</source>
        <translation>40.446 -79.982, 40°26′46″N 79°58′56″W, 17T 589138 4477813 o 17TNE8913877813</translation>
    </message>
    <message>
        <source>MGRS reference</source>
        <translation>Referencia MGRS</translation>
    </message>
    <message>
        <source>Nor&amp;thern</source>
        <translation>&amp;Norte</translation>
    </message>
    <message>
        <source>&amp;Southern</source>
        <translation>&amp;Sur</translation>
    </message>
    <message>
        <source>Latitude degrees</source>
        <translation>Latitud grados</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Latitud minutos</translation>
    </message>
    <message>
        <source>Latitude seconds</source>
        <translation>Latitud segundos</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>Longitud grados</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Longitud minutos</translation>
    </message>
    <message>
        <source>Longitude seconds</source>
        <translation>Longitud segundos</translation>
    </message>
    <message>
        <source>&amp;Northing </source>
        <translation>Coordenada &amp;Y </translation>
    </message>
    <message>
        <source>E&amp;asting</source>
        <translation>Coordenada &amp;X</translation>
    </message>
    <message>
        <source>&amp;Zone Number</source>
        <translation>Número de &amp;zona</translation>
    </message>
    <message>
        <source>&amp;Hemisphere</source>
        <translation>&amp;Hemisferio</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>timeout</source>
        <comment>the word of the connection timeout label whose first letter is the mnemonic</comment>
        <translation>tiempo</translation>
    </message>
    <message>
        <source>Update Options </source>
        <translation>Actualización </translation>
    </message>
    <message>
        <source>&amp;Automatic (update when currency selected; one update per day)</source>
        <translation>&amp;Automática (actualizar al elegir una divisa; una vez al día)</translation>
    </message>
    <message>
        <source>Automatic (update on &amp;program start; one update per day)</source>
        <translation>Automática (actualizar al iniciar el &amp;programa; una vez al día)</translation>
    </message>
    <message>
        <source>&amp;Manual (no automatic updates)</source>
        <translation>&amp;Manual (sin actualizaciones automáticas)</translation>
    </message>
    <message>
        <source>Update &amp;Now</source>
        <translation>Actualizar a&amp;hora</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&lt;&lt; Last updated date &gt;&gt;</source>
        <translation>&lt;&lt; Fecha de la última actualización &gt;&gt;</translation>
    </message>
    <message>
        <source>Connection timeout (seconds)</source>
        <translation>Tiempo de espera de la conexión (segundos)</translation>
    </message>
    <message>
        <source>(The last stop is no time limit)</source>
        <translation>(El último paso es sin límite de tiempo)</translation>
    </message>
</context>
<context>
    <name>CustomCategoriesDialog</name>
    <message>
        <source>Add / Remove Categories</source>
        <translation>Añadir / quitar categorías</translation>
    </message>
    <message>
        <source>Add &amp;Categories </source>
        <translation>Añadir &amp;categorías </translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>Nombre de la nueva categoría</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Remove Ca&amp;tegories </source>
        <translation>Quitar ca&amp;tegorías </translation>
    </message>
    <message>
        <source>Category to remove</source>
        <translation>Categoría que quitar</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
</context>
<context>
    <name>CustomUnitsDialog</name>
    <message>
        <source>Add / Remove Units</source>
        <translation>Añadir / quitar unidades</translation>
    </message>
    <message>
        <source>Select &amp;Category </source>
        <translation>Elegir &amp;categoría </translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Add Unit </source>
        <translation>Añadir unidad </translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>&amp;Invertir</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Target Name [Output]</source>
        <translation>Nombre de &amp;destino [Salida]</translation>
    </message>
    <message>
        <source>&amp;Source Name [Input]</source>
        <translation>Nombre de &amp;origen [Entrada]</translation>
    </message>
    <message>
        <source>C&amp;oefficient </source>
        <translation>Coe&amp;ficiente </translation>
    </message>
    <message>
        <source>&amp;Preview </source>
        <translation>&amp;Vista previa </translation>
    </message>
</context>
<context>
    <name>DialogMessageBox</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>ExportImport</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>FavouritesPane</name>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Favourite unit pairs</source>
        <translation>Pares de unidades favoritos</translation>
    </message>
    <message>
        <source>Enter or a double-click brings a pair into the form; Delete removes it; drag to reorder</source>
        <translation>Intro o un doble clic lleva un par al formulario; Supr lo quita; arrastre para reordenar</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>General Options</source>
        <translation>Opciones generales</translation>
    </message>
    <message>
        <source>&amp;Always on Top</source>
        <translation>Siempre &amp;encima</translation>
    </message>
    <message>
        <source>Remember &amp;last used category and units on startup</source>
        <translation>Recordar al iniciar la última &amp;categoría y unidades usadas</translation>
    </message>
    <message>
        <source>Show a&amp;bbreviations when available</source>
        <translation>Mostrar &amp;abreviaturas cuando existan</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>A new language is used from the next start.</source>
        <translation>Un idioma nuevo se aplica a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>La&amp;nguage:</source>
        <translation>&amp;Idioma:</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
</context>
<context>
    <name>HistoryPane</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Conversion history</source>
        <translation>Historial de conversiones</translation>
    </message>
    <message>
        <source>Enter or a double-click brings a conversion back into the form</source>
        <translation>Intro o un doble clic devuelve una conversión al formulario</translation>
    </message>
    <message>
        <source>Add to &amp;Favourites</source>
        <translation>Añadir a &amp;favoritos</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Picture Error</source>
        <translation>Error de imagen</translation>
    </message>
    <message>
        <source>FindResource() Failed	</source>
        <translation>FindResource() ha fallado	</translation>
    </message>
    <message>
        <source>LoadResource() Failed	</source>
        <translation>LoadResource() ha fallado	</translation>
    </message>
    <message>
        <source>IPicture interface is not supported	</source>
        <translation>La interfaz IPicture no es compatible	</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source>&amp;Result Format</source>
        <translation>Formato del &amp;resultado</translation>
    </message>
    <message>
        <source>&amp;Visible Categories</source>
        <translation>Categorías &amp;visibles</translation>
    </message>
    <message>
        <source>C&amp;urrency</source>
        <translation>&amp;Divisas</translation>
    </message>
</context>
<context>
    <name>QuickConvertBar</name>
    <message>
        <source>Quick convert: 5 ft 11 in to cm (Ctrl+K)</source>
        <translation>Convertir: 5 ft 11 in a cm (Ctrl+K)</translation>
    </message>
    <message>
        <source>Quick convert</source>
        <translation>Conversión rápida</translation>
    </message>
    <message>
        <source>Which unit is meant</source>
        <translation>Qué unidad se quiere decir</translation>
    </message>
    <message>
        <source>Units the word may mean</source>
        <translation>Unidades que la palabra puede significar</translation>
    </message>
    <message>
        <source>Which one?</source>
        <translation>¿Cuál?</translation>
    </message>
    <message>
        <source>Quick convert answer</source>
        <translation>Respuesta de la conversión rápida</translation>
    </message>
    <message>
        <source>How the phrase was read</source>
        <translation>Cómo se leyó la frase</translation>
    </message>
</context>
<context>
    <name>ResultFormatPage</name>
    <message>
        <source>Select the format of the result  </source>
        <translation>Elegir el formato del resultado  </translation>
    </message>
    <message>
        <source>&amp;AutoFormat</source>
        <translation>&amp;Automático</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Científico</translation>
    </message>
    <message>
        <source>&amp;Fixed</source>
        <translation>&amp;Fijo</translation>
    </message>
    <message>
        <source>Set decimal &amp;precision</source>
        <translation>&amp;Precisión decimal</translation>
    </message>
    <message>
        <source>Preview  </source>
        <translation>Vista previa  </translation>
    </message>
    <message>
        <source>Numbers  </source>
        <translation>Números  </translation>
    </message>
    <message>
        <source>Decimal co&amp;mma (1,5; a function&apos;s arguments separated by &apos;;&apos;)</source>
        <translation>Coma deci&amp;mal (1,5; los argumentos de una función separados por &apos;;&apos;)</translation>
    </message>
</context>
<context>
    <name>RibbonBar</name>
    <message>
        <source>Quick Access Toolbar</source>
        <translation>Barra de herramientas de acceso rápido</translation>
    </message>
</context>
<context>
    <name>SearchUnitsPane</name>
    <message>
        <source>Search Units</source>
        <translation>Buscar unidades</translation>
    </message>
</context>
<context>
    <name>SearchUnitsWidget</name>
    <message>
        <source>Search units</source>
        <translation>Buscar unidades</translation>
    </message>
    <message>
        <source>Up and Down choose a unit found, Enter shows it in the form</source>
        <translation>Arriba y Abajo eligen una unidad encontrada, Intro la muestra en el formulario</translation>
    </message>
    <message>
        <source>Units found</source>
        <translation>Unidades encontradas</translation>
    </message>
</context>
<context>
    <name>SheetEditor</name>
    <message>
        <source>One unit expression per line; each line&apos;s answer stands beside it</source>
        <translation>Una expresión de unidades por línea; la respuesta de cada línea aparece a su lado</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Hoja de cálculo</translation>
    </message>
    <message>
        <source>No answer: </source>
        <translation>Sin respuesta: </translation>
    </message>
    <message>
        <source>Answer: </source>
        <translation>Respuesta: </translation>
    </message>
    <message>
        <source>Copy &amp;Answer</source>
        <translation>Copiar la resp&amp;uesta</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Downloading currency rates</source>
        <translation>Descargando los tipos de cambio</translation>
    </message>
    <message>
        <source>Stop downloading the currency rates (Esc)</source>
        <translation>Detener la descarga de los tipos de cambio (Esc)</translation>
    </message>
</context>
<context>
    <name>VisibleCategoriesPage</name>
    <message>
        <source>Visible categories</source>
        <translation>Categorías visibles</translation>
    </message>
    <message>
        <source>&amp;Display All Categories</source>
        <translation>Mostrar &amp;todas las categorías</translation>
    </message>
</context>
<context>
    <name>WorksheetPane</name>
    <message>
        <source>Sheets (*.sheet *.txt);;All files (*)</source>
        <translation>Hojas (*.sheet *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Hoja de cálculo</translation>
    </message>
    <message>
        <source>Opening the sheet</source>
        <translation>Abriendo la hoja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Open Sheet</source>
        <translation>Abrir hoja</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save Sheet As</source>
        <translation>Guardar hoja como</translation>
    </message>
    <message>
        <source>As &amp;Text...</source>
        <translation>Como &amp;texto...</translation>
    </message>
    <message>
        <source>As &amp;CSV...</source>
        <translation>Como &amp;CSV...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>Copiar respuesta</translation>
    </message>
    <message>
        <source>Save Sheet</source>
        <translation>Guardar hoja</translation>
    </message>
    <message>
        <source>Export Sheet as CSV</source>
        <translation>Exportar hoja como CSV</translation>
    </message>
    <message>
        <source>Export Sheet as Text</source>
        <translation>Exportar hoja como texto</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export Sheet</source>
        <translation>Exportar hoja</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
</context>
</TS>
