<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Toutes les unités</translation>
    </message>
    <message>
        <source>The input in every unit</source>
        <translation>La saisie dans chaque unité</translation>
    </message>
    <message>
        <source>Ctrl+C copies a value; a double-click makes its unit the output unit</source>
        <translation>Ctrl+C copie une valeur ; un double-clic fait de son unité l’unité de sortie</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
</context>
<context>
    <name>ConversionFormWidget</name>
    <message>
        <source>Click on the icon to invert currently selected units</source>
        <translation>Cliquez sur l’icône pour permuter les unités choisies</translation>
    </message>
    <message>
        <source>Select Category  </source>
        <translation>Choisir la catégorie  </translation>
    </message>
    <message>
        <source>Select Units   </source>
        <translation>Choisir les unités   </translation>
    </message>
    <message>
        <source>Result  </source>
        <translation>Résultat  </translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>ENTRÉE</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Input unit</source>
        <translation>Unité d’entrée</translation>
    </message>
    <message>
        <source>Output unit</source>
        <translation>Unité de sortie</translation>
    </message>
    <message>
        <source>A number, a fraction such as 7/8 or 2+3/4, or an expression</source>
        <translation>Un nombre, une fraction comme 7/8 ou 2+3/4, ou une expression</translation>
    </message>
    <message>
        <source>Ctrl+C copies the result</source>
        <translation>Ctrl+C copie le résultat</translation>
    </message>
    <message>
        <source>Invert units</source>
        <translation>Permuter les unités</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Page d’accueil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Co&amp;uper	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>Enter your value in the Input Box :

as Decimal, e.g. 1.75
as Exponent, e.g. 1.2e-5
as Partial Fraction, e.g. 7/8  or
as Mixed Fraction, e.g. 2+3/4  (for 2¾).</source>
        <translation>Saisissez votre valeur dans la zone de saisie :

en décimal, p. ex. 1.75
avec exposant, p. ex. 1.2e-5
en fraction, p. ex. 7/8  ou
en fraction mixte, p. ex. 2+3/4  (pour 2¾).</translation>
    </message>
</context>
<context>
    <name>CoordinatesDialog</name>
    <message>
        <source>Coordinate Conversion</source>
        <translation>Conversion de coordonnées</translation>
    </message>
    <message>
        <source>&amp;Latitude </source>
        <translation>&amp;Latitude </translation>
    </message>
    <message>
        <source>L&amp;ongitude</source>
        <translation>Lon&amp;gitude</translation>
    </message>
    <message>
        <source>Select &amp;Ellipsoid </source>
        <translation>Choisir l’&amp;ellipsoïde </translation>
    </message>
    <message>
        <source>&amp;Position (any form, typed or pasted)</source>
        <translation>&amp;Position (toute forme, saisie ou collée)</translation>
    </message>
    <message>
        <source>Decimal Lat / Long  </source>
        <translation>Lat. / long. décimales  </translation>
    </message>
    <message>
        <source>  &amp;Degrees     Minutes     Seconds</source>
        <translation>  &amp;Degrés     Minutes     Secondes</translation>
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
        <translation>Ellipsoïde</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>40.446 -79.982, 40°26′46″N 79°58′56″W, 17T 589138 4477813 or 17TNE8913877813</source>
        <translation>40.446 -79.982, 40°26′46″N 79°58′56″W, 17T 589138 4477813 ou 17TNE8913877813</translation>
    </message>
    <message>
        <source>MGRS reference</source>
        <translation>Référence MGRS</translation>
    </message>
    <message>
        <source>Nor&amp;thern</source>
        <translation>&amp;Nord</translation>
    </message>
    <message>
        <source>&amp;Southern</source>
        <translation>&amp;Sud</translation>
    </message>
    <message>
        <source>Latitude degrees</source>
        <translation>Latitude degrés</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Latitude minutes</translation>
    </message>
    <message>
        <source>Latitude seconds</source>
        <translation>Latitude secondes</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>Longitude degrés</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Longitude minutes</translation>
    </message>
    <message>
        <source>Longitude seconds</source>
        <translation>Longitude secondes</translation>
    </message>
    <message>
        <source>&amp;Northing </source>
        <translation>&amp;Ordonnée </translation>
    </message>
    <message>
        <source>E&amp;asting</source>
        <translation>&amp;Abscisse</translation>
    </message>
    <message>
        <source>&amp;Zone Number</source>
        <translation>N° de &amp;zone</translation>
    </message>
    <message>
        <source>&amp;Hemisphere</source>
        <translation>&amp;Hémisphère</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>timeout</source>
        <comment>the word of the connection timeout label whose first letter is the mnemonic</comment>
        <translation>délai</translation>
    </message>
    <message>
        <source>Update Options </source>
        <translation>Mise à jour </translation>
    </message>
    <message>
        <source>&amp;Automatic (update when currency selected; one update per day)</source>
        <translation>&amp;Automatique (mise à jour au choix d’une devise ; une fois par jour)</translation>
    </message>
    <message>
        <source>Automatic (update on &amp;program start; one update per day)</source>
        <translation>Automatique (mise à jour au démarrage du &amp;programme ; une fois par jour)</translation>
    </message>
    <message>
        <source>&amp;Manual (no automatic updates)</source>
        <translation>&amp;Manuelle (aucune mise à jour automatique)</translation>
    </message>
    <message>
        <source>Update &amp;Now</source>
        <translation>Mettre à jour mai&amp;ntenant</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <source>&lt;&lt; Last updated date &gt;&gt;</source>
        <translation>&lt;&lt; Date de la dernière mise à jour &gt;&gt;</translation>
    </message>
    <message>
        <source>Connection timeout (seconds)</source>
        <translation>Délai de connexion (secondes)</translation>
    </message>
    <message>
        <source>(The last stop is no time limit)</source>
        <translation>(Le dernier cran est sans limite de temps)</translation>
    </message>
</context>
<context>
    <name>CustomCategoriesDialog</name>
    <message>
        <source>Add / Remove Categories</source>
        <translation>Ajouter / supprimer des catégories</translation>
    </message>
    <message>
        <source>Add &amp;Categories </source>
        <translation>Ajouter des &amp;catégories </translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>Nom de la nouvelle catégorie</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Remove Ca&amp;tegories </source>
        <translation>Supprimer des ca&amp;tégories </translation>
    </message>
    <message>
        <source>Category to remove</source>
        <translation>Catégorie à supprimer</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Supp&amp;rimer</translation>
    </message>
</context>
<context>
    <name>CustomUnitsDialog</name>
    <message>
        <source>Add / Remove Units</source>
        <translation>Ajouter / supprimer des unités</translation>
    </message>
    <message>
        <source>Select &amp;Category </source>
        <translation>Choisir la &amp;catégorie </translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Add Unit </source>
        <translation>Ajouter une unité </translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>&amp;Inverser</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Target Name [Output]</source>
        <translation>Nom ci&amp;ble [Sortie]</translation>
    </message>
    <message>
        <source>&amp;Source Name [Input]</source>
        <translation>Nom s&amp;ource [Entrée]</translation>
    </message>
    <message>
        <source>C&amp;oefficient </source>
        <translation>Coe&amp;fficient </translation>
    </message>
    <message>
        <source>&amp;Preview </source>
        <translation>A&amp;perçu </translation>
    </message>
</context>
<context>
    <name>DialogMessageBox</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>ExportImport</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>FavouritesPane</name>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Favourite unit pairs</source>
        <translation>Paires d’unités favorites</translation>
    </message>
    <message>
        <source>Enter or a double-click brings a pair into the form; Delete removes it; drag to reorder</source>
        <translation>Entrée ou un double-clic met une paire dans le formulaire ; Suppr la retire ; glisser pour réordonner</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>General Options</source>
        <translation>Options générales</translation>
    </message>
    <message>
        <source>&amp;Always on Top</source>
        <translation>Toujours au &amp;premier plan</translation>
    </message>
    <message>
        <source>Remember &amp;last used category and units on startup</source>
        <translation>Retrouver au démarrage la dernière &amp;catégorie et les unités utilisées</translation>
    </message>
    <message>
        <source>Show a&amp;bbreviations when available</source>
        <translation>Afficher les &amp;abréviations si elles existent</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>A new language is used from the next start.</source>
        <translation>Une nouvelle langue s’applique au prochain démarrage.</translation>
    </message>
    <message>
        <source>La&amp;nguage:</source>
        <translation>&amp;Langue :</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d’aide</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
</context>
<context>
    <name>HistoryPane</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Conversion history</source>
        <translation>Historique des conversions</translation>
    </message>
    <message>
        <source>Enter or a double-click brings a conversion back into the form</source>
        <translation>Entrée ou un double-clic remet une conversion dans le formulaire</translation>
    </message>
    <message>
        <source>Add to &amp;Favourites</source>
        <translation>Ajouter aux &amp;favoris</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Picture Error</source>
        <translation>Erreur d’image</translation>
    </message>
    <message>
        <source>FindResource() Failed	</source>
        <translation>Échec de FindResource()	</translation>
    </message>
    <message>
        <source>LoadResource() Failed	</source>
        <translation>Échec de LoadResource()	</translation>
    </message>
    <message>
        <source>IPicture interface is not supported	</source>
        <translation>L’interface IPicture n’est pas prise en charge	</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Général</translation>
    </message>
    <message>
        <source>&amp;Result Format</source>
        <translation>Format du &amp;résultat</translation>
    </message>
    <message>
        <source>&amp;Visible Categories</source>
        <translation>Catégories &amp;visibles</translation>
    </message>
    <message>
        <source>C&amp;urrency</source>
        <translation>Dev&amp;ises</translation>
    </message>
</context>
<context>
    <name>QuickConvertBar</name>
    <message>
        <source>Quick convert: 5 ft 11 in to cm (Ctrl+K)</source>
        <translation>Convertir : 5 ft 11 in en cm (Ctrl+K)</translation>
    </message>
    <message>
        <source>Quick convert</source>
        <translation>Conversion rapide</translation>
    </message>
    <message>
        <source>Which unit is meant</source>
        <translation>Quelle unité est voulue</translation>
    </message>
    <message>
        <source>Units the word may mean</source>
        <translation>Unités que le mot peut désigner</translation>
    </message>
    <message>
        <source>Which one?</source>
        <translation>Laquelle ?</translation>
    </message>
    <message>
        <source>Quick convert answer</source>
        <translation>Réponse de la conversion rapide</translation>
    </message>
    <message>
        <source>How the phrase was read</source>
        <translation>Comment la phrase a été lue</translation>
    </message>
</context>
<context>
    <name>ResultFormatPage</name>
    <message>
        <source>Select the format of the result  </source>
        <translation>Choisir le format du résultat  </translation>
    </message>
    <message>
        <source>&amp;AutoFormat</source>
        <translation>Format &amp;automatique</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Scientifique</translation>
    </message>
    <message>
        <source>&amp;Fixed</source>
        <translation>&amp;Fixe</translation>
    </message>
    <message>
        <source>Set decimal &amp;precision</source>
        <translation>&amp;Précision décimale</translation>
    </message>
    <message>
        <source>Preview  </source>
        <translation>Aperçu  </translation>
    </message>
    <message>
        <source>Numbers  </source>
        <translation>Nombres  </translation>
    </message>
    <message>
        <source>Decimal co&amp;mma (1,5; a function&apos;s arguments separated by &apos;;&apos;)</source>
        <translation>Virgule déci&amp;male (1,5 ; les arguments d&apos;une fonction séparés par &apos;;&apos;)</translation>
    </message>
</context>
<context>
    <name>RibbonBar</name>
    <message>
        <source>Quick Access Toolbar</source>
        <translation>Barre d’outils Accès rapide</translation>
    </message>
</context>
<context>
    <name>SearchUnitsPane</name>
    <message>
        <source>Search Units</source>
        <translation>Chercher des unités</translation>
    </message>
</context>
<context>
    <name>SearchUnitsWidget</name>
    <message>
        <source>Search units</source>
        <translation>Chercher des unités</translation>
    </message>
    <message>
        <source>Up and Down choose a unit found, Enter shows it in the form</source>
        <translation>Haut et Bas choisissent une unité trouvée, Entrée l’affiche dans le formulaire</translation>
    </message>
    <message>
        <source>Units found</source>
        <translation>Unités trouvées</translation>
    </message>
</context>
<context>
    <name>SheetEditor</name>
    <message>
        <source>One unit expression per line; each line&apos;s answer stands beside it</source>
        <translation>Une expression d&apos;unités par ligne ; la réponse de chaque ligne se tient à côté</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Feuille de calcul</translation>
    </message>
    <message>
        <source>No answer: </source>
        <translation>Pas de réponse : </translation>
    </message>
    <message>
        <source>Answer: </source>
        <translation>Réponse : </translation>
    </message>
    <message>
        <source>Copy &amp;Answer</source>
        <translation>Copier la répo&amp;nse</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Downloading currency rates</source>
        <translation>Téléchargement des taux de change</translation>
    </message>
    <message>
        <source>Stop downloading the currency rates (Esc)</source>
        <translation>Arrêter le téléchargement des taux de change (Échap)</translation>
    </message>
</context>
<context>
    <name>VisibleCategoriesPage</name>
    <message>
        <source>Visible categories</source>
        <translation>Catégories visibles</translation>
    </message>
    <message>
        <source>&amp;Display All Categories</source>
        <translation>&amp;Afficher toutes les catégories</translation>
    </message>
</context>
<context>
    <name>WorksheetPane</name>
    <message>
        <source>Sheets (*.sheet *.txt);;All files (*)</source>
        <translation>Feuilles (*.sheet *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Feuille de calcul</translation>
    </message>
    <message>
        <source>Opening the sheet</source>
        <translation>Ouverture de la feuille</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Open Sheet</source>
        <translation>Ouvrir une feuille</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save Sheet As</source>
        <translation>Enregistrer la feuille sous</translation>
    </message>
    <message>
        <source>As &amp;Text...</source>
        <translation>En &amp;texte...</translation>
    </message>
    <message>
        <source>As &amp;CSV...</source>
        <translation>En &amp;CSV...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>Copier la réponse</translation>
    </message>
    <message>
        <source>Save Sheet</source>
        <translation>Enregistrer la feuille</translation>
    </message>
    <message>
        <source>Export Sheet as CSV</source>
        <translation>Exporter la feuille en CSV</translation>
    </message>
    <message>
        <source>Export Sheet as Text</source>
        <translation>Exporter la feuille en texte</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export Sheet</source>
        <translation>Exporter la feuille</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
</context>
</TS>
