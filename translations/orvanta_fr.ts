<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>ChannelFinder</name>
    <message>
        <source>Channels found</source>
        <translation>Chaînes trouvées</translation>
    </message>
    <message>
        <source>No channel matches</source>
        <translation>Aucune chaîne ne correspond</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Rechercher une chaîne</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Search the station directory for &quot;%1&quot;</source>
        <translation>Rechercher «&#xa0;%1&#xa0;» dans l’annuaire des stations</translation>
    </message>
</context>
<context>
    <name>ChannelLists</name>
    <message>
        <source>Field &apos;%1&apos; not found</source>
        <translation>Champ «&#xa0;%1&#xa0;» introuvable</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Runs a developer command once the window is shown: </source>
        <translation>Exécute une commande de développement une fois la fenêtre affichée&#xa0;: </translation>
    </message>
    <message>
        <source>command</source>
        <translation>commande</translation>
    </message>
    <message>
        <source>Imports a playlist (M3U, M3U8 or PLS) without showing the window, prints what it added and exits.</source>
        <translation>Importe une liste de lecture (M3U, M3U8 ou PLS) sans afficher la fenêtre, indique ce qui a été ajouté et quitte.</translation>
    </message>
    <message>
        <source>file or address</source>
        <translation>fichier ou adresse</translation>
    </message>
    <message>
        <source>Writes all channels into an M3U8 playlist and exits.</source>
        <translation>Écrit toutes les chaînes dans une liste de lecture M3U8 et quitte.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>liste de lecture</translation>
    </message>
    <message>
        <source>A playlist to import once the window is shown.</source>
        <translation>Liste de lecture à importer une fois la fenêtre affichée.</translation>
    </message>
    <message>
        <source>[playlist]</source>
        <translation>[liste de lecture]</translation>
    </message>
    <message>
        <source>orvanta: no developer command &quot;%1&quot;; the commands are %2
</source>
        <translation>orvanta: aucune commande de développement «&#xa0;%1&#xa0;»&#xa0;; les commandes disponibles sont %2
</translation>
    </message>
    <message>
        <source>orvanta: one playlist at a time, please
</source>
        <translation>orvanta: une seule liste de lecture à la fois, s’il vous plaît
</translation>
    </message>
</context>
<context>
    <name>CryptKeySetting</name>
    <message>
        <source>The cipher key setting &quot;%1&quot; in %2 is not three 16-bit words.</source>
        <translation>Le paramètre de clé de chiffrement «&#xa0;%1&#xa0;» dans %2 ne se compose pas de trois mots de 16 bits.</translation>
    </message>
</context>
<context>
    <name>DatabaseError</name>
    <message>
        <source>The channel database</source>
        <translation>La base de données des chaînes</translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation>%1 est utilisée par un autre programme.</translation>
    </message>
    <message>
        <source>The channel database cannot be changed: its working copy is read-only or was replaced by another program.</source>
        <translation>La base de données des chaînes ne peut pas être modifiée&#xa0;: sa copie de travail est en lecture seule ou a été remplacée par un autre programme.</translation>
    </message>
    <message>
        <source>%1 cannot be changed: it is read-only.</source>
        <translation>%1 ne peut pas être modifiée&#xa0;: elle est en lecture seule.</translation>
    </message>
    <message>
        <source>%1 could not be read or written: the disk reported an error.</source>
        <translation>%1 n’a pas pu être lue ou écrite&#xa0;: le disque a signalé une erreur.</translation>
    </message>
    <message>
        <source>The channel database is damaged or is not a channel database.</source>
        <translation>La base de données des chaînes est endommagée ou n’est pas une base de données de chaînes.</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 est endommagée.</translation>
    </message>
    <message>
        <source>%1 could not be changed: the disk is full.</source>
        <translation>%1 n’a pas pu être modifiée&#xa0;: le disque est plein.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 n’a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>%1 refused the change.</source>
        <translation>%1 a refusé la modification.</translation>
    </message>
    <message>
        <source>%1 reported an error.</source>
        <translation>%1 a signalé une erreur.</translation>
    </message>
    <message>
        <source>

Details: </source>
        <translation>

Détails&#xa0;: </translation>
    </message>
</context>
<context>
    <name>DatabaseLock</name>
    <message>
        <source>The channel database is in use by another Orvanta program (the viewer or the channel scanner). Close it and try again.</source>
        <translation>La base de données des chaînes est utilisée par un autre programme d’Orvanta (la visionneuse ou l’analyseur de chaînes). Fermez-le et réessayez.</translation>
    </message>
</context>
<context>
    <name>DeveloperImports</name>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Enter country for station: </source>
        <translation>Saisissez le pays de la station&#xa0;: </translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>Nom de la station</translation>
    </message>
    <message>
        <source>Enter station name for file: </source>
        <translation>Saisissez le nom de la station pour le fichier&#xa0;: </translation>
    </message>
    <message>
        <source>%1

Nothing of &quot;%2&quot; was stored.</source>
        <translation>%1

Rien de «&#xa0;%2&#xa0;» n’a été enregistré.</translation>
    </message>
    <message>
        <source> stations added!</source>
        <translation> stations ajoutées&#xa0;!</translation>
    </message>
</context>
<context>
    <name>DirectoryClient</name>
    <message>
        <source>no answer within %1 s</source>
        <translation>aucune réponse en %1 s</translation>
    </message>
    <message>
        <source>the answer is larger than %1 MB</source>
        <translation>la réponse dépasse %1 Mo</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>le serveur a répondu %1 %2</translation>
    </message>
</context>
<context>
    <name>DirectoryRecords</name>
    <message>
        <source>the answer is no readable list (%1 at byte %2)</source>
        <translation>la réponse n’est pas une liste lisible (%1 à l’octet %2)</translation>
    </message>
    <message>
        <source>the answer is no list</source>
        <translation>la réponse n’est pas une liste</translation>
    </message>
    <message>
        <source>the answer is no readable vote result</source>
        <translation>la réponse n’est pas un résultat de vote lisible</translation>
    </message>
</context>
<context>
    <name>DirectoryResults</name>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Votes</source>
        <translation>Votes</translation>
    </message>
</context>
<context>
    <name>DirectorySearch</name>
    <message>
        <source>Most votes</source>
        <translation>Les plus votées</translation>
    </message>
    <message>
        <source>Most listened now</source>
        <translation>Les plus écoutées en ce moment</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>the directory gives no address for it</source>
        <translation>l’annuaire ne lui attribue aucune adresse</translation>
    </message>
    <message>
        <source>its address &quot;%1&quot; is no stream address the players may open</source>
        <translation>son adresse «&#xa0;%1&#xa0;» n’est pas une adresse de flux que les lecteurs peuvent ouvrir</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
</context>
<context>
    <name>DirectoryServers</name>
    <message>
        <source>the directory&apos;s servers could not be found</source>
        <translation>les serveurs de l’annuaire sont introuvables</translation>
    </message>
    <message>
        <source>the directory&apos;s servers could not be found (%1)</source>
        <translation>les serveurs de l’annuaire sont introuvables (%1)</translation>
    </message>
    <message>
        <source>the directory&apos;s servers have no names</source>
        <translation>les serveurs de l’annuaire n’ont pas de nom</translation>
    </message>
</context>
<context>
    <name>DirectoryShelf</name>
    <message>
        <source>1 station from the directory checked.</source>
        <translation>1 station de l’annuaire vérifiée.</translation>
    </message>
    <message>
        <source>%1 stations from the directory checked.</source>
        <translation>%1 stations de l’annuaire vérifiées.</translation>
    </message>
    <message>
        <source>New address: %1.</source>
        <translation>Nouvelle adresse&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No longer in the directory (kept in your channels): %1.</source>
        <translation>Stations retirées de l’annuaire (conservées dans vos chaînes)&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Marked broken by the directory (kept in your channels): %1.</source>
        <translation>Stations signalées hors service par l’annuaire (conservées dans vos chaînes)&#xa0;: %1.</translation>
    </message>
    <message>
        <source>New address refused, no player may open it (the old one is kept): %1.</source>
        <translation>Nouvelle adresse refusée, aucun lecteur ne peut l’ouvrir (l’ancienne est conservée)&#xa0;: %1.</translation>
    </message>
    <message>
        <source>All are up to date.</source>
        <translation>Toutes sont à jour.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be kept: %2.</source>
        <translation>Impossible de conserver «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in your channels already.</source>
        <translation>«&#xa0;%1&#xa0;» figure déjà dans vos chaînes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in your channels already; it is now a favourite.</source>
        <translation>«&#xa0;%1&#xa0;» figure déjà dans vos chaînes&#xa0;; elle fait désormais partie de vos favoris.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added to your channels and favourites.</source>
        <translation>«&#xa0;%1&#xa0;» a été ajoutée à vos chaînes et à vos favoris.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added to your channels.</source>
        <translation>«&#xa0;%1&#xa0;» a été ajoutée à vos chaînes.</translation>
    </message>
</context>
<context>
    <name>DuplicateStations</name>
    <message>
        <source>Table stations lacks a column</source>
        <translation>Il manque une colonne à la table stations</translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>New Category</source>
        <translation>Nouvelle catégorie</translation>
    </message>
    <message>
        <source>Please enter a name for the new category</source>
        <translation>Veuillez saisir un nom pour la nouvelle catégorie</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>Modifier la catégorie</translation>
    </message>
    <message>
        <source>Enter the new name of the category</source>
        <translation>Saisissez le nouveau nom de la catégorie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this category?</source>
        <translation>Voulez-vous vraiment supprimer cette catégorie&#xa0;?</translation>
    </message>
    <message>
        <source>Add a station category first.</source>
        <translation>Ajoutez d’abord une catégorie de stations.</translation>
    </message>
    <message>
        <source>Add New Channel</source>
        <translation>Ajouter une nouvelle chaîne</translation>
    </message>
    <message>
        <source>You must select either a country, either a category, or both, to insert a new channel! You currently did not select anything.</source>
        <translation>Pour insérer une nouvelle chaîne, vous devez sélectionner un pays, une catégorie ou les deux&#xa0;! Aucune sélection n’est faite pour le moment.</translation>
    </message>
    <message>
        <source>Edit Station</source>
        <translation>Modifier la station</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this station?</source>
        <translation>Voulez-vous vraiment supprimer cette station&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ExportScopeDialog</name>
    <message>
        <source>Export Playlist</source>
        <translation>Exporter une liste de lecture</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>The list shown</source>
        <translation>La liste affichée</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Toutes les chaînes</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is not a text file. %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas un fichier texte. %2</translation>
    </message>
</context>
<context>
    <name>GuideDetails</name>
    <message>
        <source>Programme</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Catégorie&#xa0;: %1</translation>
    </message>
    <message>
        <source>The guide gives no description.</source>
        <translation>Le guide ne fournit aucune description.</translation>
    </message>
</context>
<context>
    <name>GuideDownload</name>
    <message>
        <source>it cannot be saved: %1</source>
        <translation>il ne peut pas être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>the download took longer than %1 minutes</source>
        <translation>le téléchargement a duré plus de %1 minutes</translation>
    </message>
    <message>
        <source>the server did not answer within %1 seconds</source>
        <translation>le serveur n’a pas répondu dans un délai de %1 secondes</translation>
    </message>
    <message>
        <source>the server sends too slowly (less than %1 KB in %2 seconds)</source>
        <translation>le serveur envoie trop lentement (moins de %1 Ko en %2 secondes)</translation>
    </message>
    <message>
        <source>the guide is larger than %1 MB</source>
        <translation>le guide dépasse %1 Mo</translation>
    </message>
    <message>
        <source>it cannot be saved: the disk is full (%1)</source>
        <translation>il ne peut pas être enregistré&#xa0;: le disque est plein (%1)</translation>
    </message>
    <message>
        <source>the server stopped answering</source>
        <translation>le serveur a cessé de répondre</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>le serveur a répondu %1</translation>
    </message>
</context>
<context>
    <name>GuideGrid</name>
    <message>
        <source>Programmes of all channels</source>
        <translation>Programmes de toutes les chaînes</translation>
    </message>
    <message>
        <source>No station is matched to a channel of the guide.</source>
        <translation>Aucune station n’est associée à une chaîne du guide.</translation>
    </message>
</context>
<context>
    <name>GuideLoad</name>
    <message>
        <source>the guide store cannot take programmes</source>
        <translation>la base de données du guide TV ne peut pas recevoir de programmes</translation>
    </message>
    <message>
        <source>the guide could not be stored: %1</source>
        <translation>le guide n’a pas pu être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>the guide store is busy</source>
        <translation>la base de données du guide TV est occupée</translation>
    </message>
    <message>
        <source>not read to its end</source>
        <translation>il n’a pas été lu jusqu’au bout</translation>
    </message>
    <message>
        <source>its times are in a zone that is not known (&quot;%1&quot;)</source>
        <translation>ses heures sont dans un fuseau horaire inconnu («&#xa0;%1&#xa0;»)</translation>
    </message>
</context>
<context>
    <name>GuideRefresh</name>
    <message>
        <source>a text longer than %1 KB was cut</source>
        <translation>un texte de plus de %1 Ko a été tronqué</translation>
    </message>
    <message>
        <source>%1 texts longer than %2 KB were cut</source>
        <translation>%1 textes de plus de %2 Ko ont été tronqués</translation>
    </message>
    <message>
        <source>%1 programmes beyond the first %2 were left out</source>
        <translation>%1 programmes au-delà des %2 premiers ont été omis</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>there is no file &quot;%1&quot;</source>
        <translation>le fichier «&#xa0;%1&#xa0;» n’existe pas</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>il ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The TV guide %1 was read, but %2.</source>
        <translation>Le guide TV %1 a été lu, mais %2.</translation>
    </message>
    <message>
        <source>The TV guide %1 could not be read (%2); the guide before it is kept.</source>
        <translation>Le guide TV %1 n’a pas pu être lu (%2)&#xa0;; le guide précédent est conservé.</translation>
    </message>
</context>
<context>
    <name>GuideSources</name>
    <message>
        <source>No address given.</source>
        <translation>Aucune adresse indiquée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no server.</source>
        <translation>«&#xa0;%1&#xa0;» n’indique aucun serveur.</translation>
    </message>
    <message>
        <source>A guide is read from an http or https address or a file, not from &quot;%1&quot;.</source>
        <translation>Un guide se lit depuis une adresse http ou https ou depuis un fichier, pas depuis «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
</context>
<context>
    <name>GuideSourcesWindow</name>
    <message>
        <source>TV Guide Sources</source>
        <translation>Sources du guide TV</translation>
    </message>
    <message>
        <source>TV guide sources</source>
        <translation>Sources du guide TV</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Provenance</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Guide address</source>
        <translation>Adresse du guide</translation>
    </message>
    <message>
        <source>http://... or a file, .xml or .xml.gz</source>
        <translation>http://... ou un fichier .xml ou .xml.gz</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add File...</source>
        <translation>Ajouter un fichier...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>Actualiser maintenant</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajoutée</translation>
    </message>
</context>
<context>
    <name>GuideStore</name>
    <message>
        <source>The TV guide&apos;s store</source>
        <translation>La base de données du guide TV</translation>
    </message>
</context>
<context>
    <name>GuideText</name>
    <message>
        <source>from %1</source>
        <translation>à partir de %1</translation>
    </message>
    <message>
        <source>Now %1 %2</source>
        <translation>En ce moment %1 %2</translation>
    </message>
    <message>
        <source> (%1/%2&#xa0;min)</source>
        <translation> (%1/%2&#xa0;min)</translation>
    </message>
    <message>
        <source>Next %1 %2</source>
        <translation>À suivre %1 %2</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>TV Guide</source>
        <translation>Guide TV</translation>
    </message>
    <message>
        <source>Programmes of the channel</source>
        <translation>Programmes de la chaîne</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Heure&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>&amp;Maintenant</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Chaîne</translation>
    </message>
    <message>
        <source>&amp;All Channels</source>
        <translation>&amp;Toutes les chaînes</translation>
    </message>
    <message>
        <source>Select a channel that has a guide.</source>
        <translation>Sélectionnez une chaîne qui dispose d’un guide.</translation>
    </message>
    <message>
        <source>The guide has no programmes for this channel from today on.</source>
        <translation>Le guide ne contient aucun programme pour cette chaîne à partir d’aujourd’hui.</translation>
    </message>
</context>
<context>
    <name>GzipDevice</name>
    <message>
        <source>the unpacker could not start</source>
        <translation>le décompresseur n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>the packed guide is cut short</source>
        <translation>le guide compressé est tronqué</translation>
    </message>
    <message>
        <source>the guide unpacks to more than %1 MB</source>
        <translation>le guide décompressé dépasse %1 Mo</translation>
    </message>
    <message>
        <source>the packed guide is damaged</source>
        <translation>le guide compressé est endommagé</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
</context>
<context>
    <name>MpvPlayer</name>
    <message>
        <source>The media player does not accept %1=%2</source>
        <translation>Le lecteur multimédia n’accepte pas %1=%2</translation>
    </message>
    <message>
        <source>The media player cannot be created</source>
        <translation>Le lecteur multimédia ne peut pas être créé</translation>
    </message>
    <message>
        <source>The media player cannot be started</source>
        <translation>Le lecteur multimédia ne peut pas être démarré</translation>
    </message>
    <message>
        <source>This kind of address cannot be opened</source>
        <translation>Ce type d’adresse ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>The address cannot be opened</source>
        <translation>L’adresse ne peut pas être ouverte</translation>
    </message>
</context>
<context>
    <name>PageLoader</name>
    <message>
        <source>The browser has no document to load the page into.</source>
        <translation>Le navigateur n’a pas de document dans lequel charger la page.</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>No channel currently playing</source>
        <translation>Aucune chaîne en cours de lecture</translation>
    </message>
    <message>
        <source>Please wait, loading channel...</source>
        <translation>Veuillez patienter, chargement de la chaîne...</translation>
    </message>
    <message>
        <source>This channel is currently not available, please try again later</source>
        <translation>Cette chaîne n’est pas disponible pour le moment, veuillez réessayer plus tard</translation>
    </message>
    <message>
        <source>Channel is playing...</source>
        <translation>Lecture de la chaîne en cours...</translation>
    </message>
    <message>
        <source> (Recording...)</source>
        <translation> (Enregistrement...)</translation>
    </message>
    <message>
        <source>Cannot go to full screen mode at the moment, please use this function when the channel is playing.</source>
        <translation>Impossible de passer en mode plein écran pour le moment&#xa0;; veuillez utiliser cette fonction pendant la lecture de la chaîne.</translation>
    </message>
    <message>
        <source>Unable to start the media player. Please make sure libmpv is installed.</source>
        <translation>Impossible de démarrer le lecteur multimédia. Veuillez vérifier que libmpv est installé.</translation>
    </message>
</context>
<context>
    <name>PlaylistImport</name>
    <message>
        <source>%1:%2: skipped: %3: %4</source>
        <translation>%1:%2&#xa0;: ligne ignorée&#xa0;: %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1: %2 more lines skipped</source>
        <translation>%1&#xa0;: %2 autres lignes ignorées</translation>
    </message>
    <message>
        <source>%1 exported.</source>
        <translation>Exportation terminée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The playlist &quot;%1&quot; could not be downloaded: %2</source>
        <translation>La liste de lecture «&#xa0;%1&#xa0;» n’a pas pu être téléchargée&#xa0;: %2</translation>
    </message>
    <message>
        <source>no answer within %1 seconds</source>
        <translation>aucune réponse dans un délai de %1 secondes</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>elle dépasse %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>the download did not finish</source>
        <translation>le téléchargement n’a pas abouti</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>le serveur a répondu %1 %2</translation>
    </message>
    <message>
        <source>the server did not say where the playlist ends, so it may be cut short</source>
        <translation>le serveur n’a pas indiqué où se termine la liste de lecture, elle est donc peut-être tronquée</translation>
    </message>
    <message>
        <source>it is a web page</source>
        <translation>c’est une page web</translation>
    </message>
    <message>
        <source>it is an XML or HTML document</source>
        <translation>c’est un document XML ou HTML</translation>
    </message>
    <message>
        <source>it is JSON data</source>
        <translation>ce sont des données JSON</translation>
    </message>
    <message>
        <source>The playlist &quot;%1&quot; is empty: it lists no channels.</source>
        <translation>La liste de lecture «&#xa0;%1&#xa0;» est vide&#xa0;: elle ne contient aucune chaîne.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a playlist: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une liste de lecture&#xa0;: %2.</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 chaîne</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 chaînes</translation>
    </message>
    <message>
        <source>%1 added, %2 already listed, %3 skipped</source>
        <translation>Ajout&#xa0;: %1&#xa0;; déjà présentes&#xa0;: %2&#xa0;; ignorées&#xa0;: %3</translation>
    </message>
    <message>
        <source>Line %1: %2: %3</source>
        <translation>Ligne %1&#xa0;: %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>... and %1 more lines skipped</source>
        <translation>... et %1 autres lignes ignorées</translation>
    </message>
    <message>
        <source>... and %1 more notes</source>
        <translation>... et %1 autres remarques</translation>
    </message>
    <message>
        <source>Line %1: a downloaded playlist may name a guide only on the network: %2</source>
        <translation>Ligne %1&#xa0;: une liste de lecture téléchargée ne peut indiquer qu’un guide situé sur le réseau&#xa0;: %2</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>aucune adresse</translation>
    </message>
    <message>
        <source>not a stream address</source>
        <translation>pas une adresse de flux</translation>
    </message>
    <message>
        <source>a downloaded playlist may not name a file on this computer</source>
        <translation>une liste de lecture téléchargée ne peut pas désigner un fichier de cet ordinateur</translation>
    </message>
    <message>
        <source>a file of the system, not a stream</source>
        <translation>un fichier du système, pas un flux</translation>
    </message>
    <message>
        <source>the playlist lists itself</source>
        <translation>la liste de lecture se contient elle-même</translation>
    </message>
    <message>
        <source>referrer</source>
        <translation>référent</translation>
    </message>
    <message>
        <source>user agent</source>
        <translation>agent utilisateur</translation>
    </message>
    <message>
        <source>origin</source>
        <translation>origine</translation>
    </message>
    <message>
        <source>Line %1: the %2 was left out: it %3</source>
        <translation>Ligne %1&#xa0;: l’en-tête %2 a été omis&#xa0;: il %3</translation>
    </message>
    <message>
        <source>Line %1: the header &quot;%2&quot; was left out: it %3</source>
        <translation>Ligne %1&#xa0;: l’en-tête «&#xa0;%2&#xa0;» a été omis&#xa0;: il %3</translation>
    </message>
    <message>
        <source>Line %1: address option ignored: %2</source>
        <translation>Ligne %1&#xa0;: option d’adresse ignorée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Line %1: address option with unbalanced quotes ignored: %2</source>
        <translation>Ligne %1&#xa0;: option d’adresse ignorée, car ses guillemets ne sont pas appariés&#xa0;: %2</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>plus de %1 caractères</translation>
    </message>
    <message>
        <source>not text: it holds control characters</source>
        <translation>pas du texte&#xa0;: elle contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>#EXTINF with no address after it</source>
        <translation>#EXTINF sans adresse à sa suite</translation>
    </message>
    <message>
        <source>Line %1: #EXTVLCOPT:%2 ignored (and any further ones)</source>
        <translation>Ligne %1&#xa0;: #EXTVLCOPT:%2 ignoré (ainsi que les suivants)</translation>
    </message>
    <message>
        <source>not a &quot;key=value&quot; line</source>
        <translation>pas une ligne «&#xa0;clé=valeur&#xa0;»</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 indiqué deux fois</translation>
    </message>
    <message>
        <source>Title%1 has no File%1</source>
        <translation>Title%1 n’a pas de File%1</translation>
    </message>
</context>
<context>
    <name>PlaylistMenu</name>
    <message>
        <source>Import Playlist</source>
        <translation>Importer une liste de lecture</translation>
    </message>
    <message>
        <source>Export Playlist</source>
        <translation>Exporter une liste de lecture</translation>
    </message>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls)</source>
        <translation>Listes de lecture (*.m3u *.m3u8 *.pls)</translation>
    </message>
    <message>
        <source>Import a playlist file from this computer, or download one from an address?</source>
        <translation>Importer un fichier de liste de lecture de cet ordinateur, ou en télécharger un depuis une adresse&#xa0;?</translation>
    </message>
    <message>
        <source>From a File...</source>
        <translation>Depuis un fichier...</translation>
    </message>
    <message>
        <source>From an Address...</source>
        <translation>Depuis une adresse...</translation>
    </message>
    <message>
        <source>The playlist&apos;s address (http:// or https://):</source>
        <translation>Adresse de la liste de lecture (http:// ou https://)&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no http:// or https:// address.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une adresse http:// ou https://.</translation>
    </message>
    <message>
        <source>No channel database is open.</source>
        <translation>Aucune base de données des chaînes n’est ouverte.</translation>
    </message>
    <message>
        <source>Downloading %1 ...</source>
        <translation>Téléchargement de %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>M3U8 playlists (*.m3u8)</source>
        <translation>Listes de lecture M3U8 (*.m3u8)</translation>
    </message>
    <message>
        <source>%1 exported.</source>
        <translation>Exportation terminée&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>RecorderProcess</name>
    <message>
        <source>the recorder stopped unexpectedly</source>
        <translation>l’enregistreur s’est arrêté de manière inattendue</translation>
    </message>
</context>
<context>
    <name>Recordings</name>
    <message>
        <source>You cannot record a show until you open a channel and view it!</source>
        <translation>Vous ne pouvez pas enregistrer d’émission tant que vous n’avez pas ouvert une chaîne pour la regarder&#xa0;!</translation>
    </message>
    <message>
        <source>You are already recording! Stop your current recording before making another one.</source>
        <translation>Un enregistrement est déjà en cours&#xa0;! Arrêtez-le avant d’en lancer un autre.</translation>
    </message>
    <message>
        <source>The recording cannot be saved as &quot;%1&quot;. Choose another file name in Configure Settings.</source>
        <translation>L’enregistrement ne peut pas être sauvegardé sous «&#xa0;%1&#xa0;». Choisissez un autre nom de fichier dans Configurer les paramètres.</translation>
    </message>
    <message>
        <source> (Recording...)</source>
        <translation> (Enregistrement...)</translation>
    </message>
    <message>
        <source>The recorder could not be started (%1): %2</source>
        <translation>L’enregistreur n’a pas pu être démarré (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>You have not started to record yet. Start recording a show, then use this command.</source>
        <translation>Vous n’avez pas encore commencé d’enregistrement. Lancez l’enregistrement d’une émission, puis utilisez cette commande.</translation>
    </message>
    <message>
        <source>the channel&apos;s stream ended</source>
        <translation>le flux de la chaîne s’est terminé</translation>
    </message>
    <message>
        <source>The recording has ended: %1.</source>
        <translation>L’enregistrement est terminé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The recording has stopped: %1</source>
        <translation>L’enregistrement s’est arrêté&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Le fichier dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>ScanRules</name>
    <message>
        <source>Field &apos;%1&apos; not found</source>
        <translation>Champ «&#xa0;%1&#xa0;» introuvable</translation>
    </message>
    <message>
        <source>%1 addresses: %2 live, %3 dead, %4 skipped</source>
        <translation>%1 adresses&#xa0;: %2 en service, %3 hors service, %4 ignorées</translation>
    </message>
    <message>
        <source>All channels have been scanned!</source>
        <translation>Toutes les chaînes ont été analysées&#xa0;!</translation>
    </message>
    <message>
        <source>.

Application will now finish. Would you like to run Orvanta again now?</source>
        <translation>.

L’application va maintenant se fermer. Voulez-vous relancer Orvanta tout de suite&#xa0;?</translation>
    </message>
    <message>
        <source>The scan found no network connection: no channel was hidden.</source>
        <translation>L’analyse n’a trouvé aucune connexion réseau&#xa0;: aucune chaîne n’a été masquée.</translation>
    </message>
    <message>
        <source>The probe program stopped and could not be started again: the scan was halted. The marks made so far are kept; the channels not yet scanned keep theirs.</source>
        <translation>Le programme de sonde s’est arrêté et n’a pas pu être relancé&#xa0;: l’analyse a été interrompue. Les marques déjà posées sont conservées&#xa0;; les chaînes pas encore analysées gardent les leurs.</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Scan For Channels</source>
        <translation>Analyse des chaînes</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>Resume Last Channel at Start</source>
        <translation>Reprendre la dernière chaîne au démarrage</translation>
    </message>
</context>
<context>
    <name>SessionRecovery</name>
    <message>
        <source>The channel database&apos;s working copy from the last session was left damaged and cannot be recovered. It was kept as &quot;%1&quot;; the channel database &quot;%2&quot; is opened as it was last saved.</source>
        <translation>La copie de travail de la base de données des chaînes laissée par la dernière session est endommagée et ne peut pas être récupérée. Elle a été conservée sous «&#xa0;%1&#xa0;»&#xa0;; la base de données des chaînes «&#xa0;%2&#xa0;» est ouverte telle qu’elle a été enregistrée pour la dernière fois.</translation>
    </message>
    <message>
        <source>The last session ended before its changes to the channels were saved. Keep those changes, or discard them and open the channel database as it was last saved?</source>
        <translation>La dernière session s’est terminée avant l’enregistrement de ses modifications des chaînes. Conserver ces modifications, ou les abandonner et ouvrir la base de données des chaînes telle qu’elle a été enregistrée pour la dernière fois&#xa0;?</translation>
    </message>
    <message>
        <source>Keep Changes</source>
        <translation>Conserver les modifications</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Abandonner les modifications</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The setting [Scan] ParallelProbes=%1 in %2 is not a whole number from 1 to %3; %4 probes run at once.</source>
        <translation>Le paramètre [Scan] ParallelProbes=%1 dans %2 n’est pas un nombre entier compris entre 1 et %3&#xa0;; %4 sondes sont exécutées simultanément.</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>the desktop&apos;s opener (xdg-open) cannot be started: %1</source>
        <translation>l’outil d’ouverture du bureau (xdg-open) ne peut pas être lancé&#xa0;: %1</translation>
    </message>
    <message>
        <source>no web browser could be started (xdg-open ended with code %1)</source>
        <translation>aucun navigateur web n’a pu être lancé (xdg-open s’est terminé avec le code %1)</translation>
    </message>
</context>
<context>
    <name>ShortcutMap</name>
    <message>
        <source>in the channel list</source>
        <translation>dans la liste des chaînes</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message>
        <source>Sleep in %1 min</source>
        <translation>Arrêt dans %1 min</translation>
    </message>
    <message>
        <source>Sleep: fading out</source>
        <translation>Arrêt&#xa0;: fondu en cours</translation>
    </message>
</context>
<context>
    <name>SongHistory</name>
    <message>
        <source>The song history cannot be kept: %1</source>
        <translation>L’historique des morceaux ne peut pas être conservé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SongHistoryWindow</name>
    <message>
        <source>Song History</source>
        <translation>Historique des morceaux</translation>
    </message>
    <message>
        <source>Filter by song or station</source>
        <translation>Filtrer par morceau ou station</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Songs heard</source>
        <translation>Morceaux écoutés</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Morceau</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Search the Web</source>
        <translation>&amp;Rechercher sur le Web</translation>
    </message>
    <message>
        <source>Search the Web</source>
        <translation>Rechercher sur le Web</translation>
    </message>
    <message>
        <source>The browser could not be started: %1.</source>
        <translation>Le navigateur n’a pas pu être lancé&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>StationDirectory</name>
    <message>
        <source>Update from Directory</source>
        <translation>Mettre à jour depuis l’annuaire</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: %2.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in the main window.</source>
        <translation>Lecture de «&#xa0;%1&#xa0;» dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be voted for: the directory gives it no id.</source>
        <translation>Impossible de voter pour «&#xa0;%1&#xa0;»&#xa0;: l’annuaire ne lui attribue aucun identifiant.</translation>
    </message>
    <message>
        <source>You voted for &quot;%1&quot; less than %2 minutes ago; the directory counts one vote for a station in %2 minutes.</source>
        <translation>Vous avez voté pour «&#xa0;%1&#xa0;» il y a moins de %2 minutes&#xa0;; l’annuaire ne compte qu’un vote par station toutes les %2 minutes.</translation>
    </message>
    <message>
        <source>Voting for &quot;%1&quot;...</source>
        <translation>Vote pour «&#xa0;%1&#xa0;»...</translation>
    </message>
    <message>
        <source>The vote for &quot;%1&quot; could not be sent: %2.</source>
        <translation>Le vote pour «&#xa0;%1&#xa0;» n’a pas pu être envoyé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The directory did not count the vote for &quot;%1&quot;: %2.</source>
        <translation>L’annuaire n’a pas comptabilisé le vote pour «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it gave no reason</source>
        <translation>il n’a donné aucune raison</translation>
    </message>
    <message>
        <source>Your vote for &quot;%1&quot; was counted.</source>
        <translation>Votre vote pour «&#xa0;%1&#xa0;» a été comptabilisé.</translation>
    </message>
    <message>
        <source>The station could not be stored: %1</source>
        <translation>La station n’a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>None of your channels comes from the station directory.</source>
        <translation>Aucune de vos chaînes ne provient de l’annuaire des stations.</translation>
    </message>
    <message>
        <source>The station directory cannot be reached.
Reason: %1
Nothing was changed.</source>
        <translation>L’annuaire des stations est injoignable.
Raison&#xa0;: %1
Aucune modification n’a été apportée.</translation>
    </message>
    <message>
        <source>The stations could not be updated: %1</source>
        <translation>Les stations n’ont pas pu être mises à jour&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>StationDirectoryWindow</name>
    <message>
        <source>Station Directory</source>
        <translation>Annuaire des stations</translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>Nom de la station</translation>
    </message>
    <message>
        <source>Any country</source>
        <translation>Tous les pays</translation>
    </message>
    <message>
        <source>Any language</source>
        <translation>Toutes les langues</translation>
    </message>
    <message>
        <source>Any tag</source>
        <translation>Toutes les étiquettes</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Stations found</source>
        <translation>Stations trouvées</translation>
    </message>
    <message>
        <source>More results</source>
        <translation>Plus de résultats</translation>
    </message>
    <message>
        <source>Add to My Channels</source>
        <translation>Ajouter à mes chaînes</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Voter</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Trier par&#xa0;:</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>No station in the directory matches the search.</source>
        <translation>Aucune station de l’annuaire ne correspond à la recherche.</translation>
    </message>
    <message>
        <source>%1 stations shown, the most a search shows: narrow the search to find others.</source>
        <translation>%1 stations affichées, le maximum pour une recherche&#xa0;: affinez la recherche pour en trouver d’autres.</translation>
    </message>
    <message>
        <source>1 station</source>
        <translation>1 station</translation>
    </message>
    <message>
        <source>%1 stations</source>
        <translation>%1 stations</translation>
    </message>
    <message>
        <source>, more to come</source>
        <translation>, d’autres à suivre</translation>
    </message>
    <message>
        <source>The station directory cannot be reached.</source>
        <translation>L’annuaire des stations est injoignable.</translation>
    </message>
    <message>
        <source>
Reason: </source>
        <translation>
Raison&#xa0;: </translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Étiquette</translation>
    </message>
</context>
<context>
    <name>StationRowReader</name>
    <message>
        <source>Field &apos;%1&apos; not found</source>
        <translation>Champ «&#xa0;%1&#xa0;» introuvable</translation>
    </message>
</context>
<context>
    <name>StreamHeaders</name>
    <message>
        <source>is longer than %1 characters</source>
        <translation>dépasse %1 caractères</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>contient un saut de ligne</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>is no header name</source>
        <translation>n’est pas un nom d’en-tête</translation>
    </message>
    <message>
        <source>is a header the player writes itself</source>
        <translation>fait partie des en-têtes que le lecteur écrit lui-même</translation>
    </message>
    <message>
        <source>referrer</source>
        <translation>référent</translation>
    </message>
    <message>
        <source>user agent</source>
        <translation>agent utilisateur</translation>
    </message>
    <message>
        <source>origin</source>
        <translation>origine</translation>
    </message>
    <message>
        <source>The %1 %2</source>
        <translation>L’en-tête %1 %2</translation>
    </message>
    <message>
        <source>The header &quot;%1&quot; %2</source>
        <translation>L’en-tête «&#xa0;%1&#xa0;» %2</translation>
    </message>
    <message>
        <source>The header %1 %2</source>
        <translation>L’en-tête %1 %2</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Orvanta</source>
        <translation>À propos d’Orvanta</translation>
    </message>
</context>
<context>
    <name>TMainThreadForm</name>
    <message>
        <source>Scan For Channels</source>
        <translation>Analyse des chaînes</translation>
    </message>
    <message>
        <source>Scan For Available Channels</source>
        <translation>Analyse des chaînes disponibles</translation>
    </message>
    <message>
        <source>This program will scan for all the available channels. Please note, this may take a few minutes.</source>
        <translation>Ce programme va analyser toutes les chaînes disponibles. Veuillez noter que cela peut prendre quelques minutes.</translation>
    </message>
    <message>
        <source>Please wait, scanning channels...</source>
        <translation>Veuillez patienter, analyse des chaînes en cours...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Currently scanning channel:</source>
        <translation>Chaîne en cours d’analyse&#xa0;:</translation>
    </message>
    <message>
        <source>No channel checked yet.</source>
        <translation>Aucune chaîne vérifiée pour l’instant.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>TRecurseDir</name>
    <message>
        <source>Folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Connection is not open</source>
        <translation>La connexion n’est pas ouverte</translation>
    </message>
    <message>
        <source>Table %1 is not active</source>
        <translation>La table %1 n’est pas active</translation>
    </message>
    <message>
        <source>Table %1 is not in edit mode</source>
        <translation>La table %1 n’est pas en mode modification</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; not found in %2</source>
        <translation>Champ «&#xa0;%1&#xa0;» introuvable dans %2</translation>
    </message>
    <message>
        <source>Table %1 is not in insert or edit mode</source>
        <translation>La table %1 n’est ni en mode insertion ni en mode modification</translation>
    </message>
</context>
<context>
    <name>TempFolder</name>
    <message>
        <source>Unsafe temporary folder &quot;%1&quot;: %2</source>
        <translation>Dossier temporaire non sûr «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Missing temporary folder: &quot;%1&quot; cannot be made because the folder it belongs in does not exist. Set TMPDIR to an existing folder.</source>
        <translation>Dossier temporaire manquant&#xa0;: «&#xa0;%1&#xa0;» ne peut pas être créé, car le dossier qui doit le contenir n’existe pas. Définissez TMPDIR sur un dossier existant.</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>owned by another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
</context>
<context>
    <name>TextLineReader</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Le fichier dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>It holds NUL bytes.</source>
        <translation>Il contient des octets NUL.</translation>
    </message>
</context>
<context>
    <name>TextLines</name>
    <message>
        <source>It holds NUL bytes.</source>
        <translation>Il contient des octets NUL.</translation>
    </message>
</context>
<context>
    <name>TfmSplash</name>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
</context>
<context>
    <name>TfrmEditStation</name>
    <message>
        <source>Enter Channel Information</source>
        <translation>Saisissez les informations de la chaîne</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays&#xa0;:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL&#xa0;:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Débit&#xa0;:</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Windows Media Player</source>
        <translation>Windows Media Player</translation>
    </message>
    <message>
        <source>Real Audio</source>
        <translation>Real Audio</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>kbit/s</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Référent&#xa0;:</translation>
    </message>
    <message>
        <source>User agent:</source>
        <translation>Agent utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Origin:</source>
        <translation>Origine&#xa0;:</translation>
    </message>
    <message>
        <source>Logo address:</source>
        <translation>Adresse du logo&#xa0;:</translation>
    </message>
    <message>
        <source>TV guide channel:</source>
        <translation>Chaîne du guide TV&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Automatic: none matches</source>
        <translation>Automatique&#xa0;: aucune correspondance</translation>
    </message>
    <message>
        <source>Automatic: %1</source>
        <translation>Automatique&#xa0;: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>: it cannot be sent.</source>
        <translation>: impossible de l’envoyer.</translation>
    </message>
    <message>
        <source>[Do not add to this list]</source>
        <translation>[Ne pas ajouter à cette liste]</translation>
    </message>
</context>
<context>
    <name>TfrmLoadStations</name>
    <message>
        <source>Please wait, loading...</source>
        <translation>Veuillez patienter, chargement...</translation>
    </message>
    <message>
        <source>Loading Stations...(%1)</source>
        <translation>Chargement des stations...(%1)</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Find a channel</source>
        <translation>Rechercher une chaîne</translation>
    </message>
    <message>
        <source>Search the station directory</source>
        <translation>Rechercher dans l’annuaire des stations</translation>
    </message>
    <message>
        <source>Show the TV guide</source>
        <translation>Afficher le guide TV</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>in the search field</source>
        <translation>dans le champ de recherche</translation>
    </message>
    <message>
        <source>Play the selected channel</source>
        <translation>Lire la chaîne sélectionnée</translation>
    </message>
    <message>
        <source>Play or stop</source>
        <translation>Lire ou arrêter</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Chaîne suivante</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Chaîne précédente</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Augmenter le volume</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Baisser le volume</translation>
    </message>
    <message>
        <source>Sound off or on</source>
        <translation>Couper ou rétablir le son</translation>
    </message>
    <message>
        <source>Delete the selected channel</source>
        <translation>Supprimer la chaîne sélectionnée</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Record on or off</source>
        <translation>Démarrer ou arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Open the %1 menu</source>
        <translation>Ouvrir le menu %1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Stations</source>
        <translation>&amp;Stations</translation>
    </message>
    <message>
        <source>F&amp;avourites</source>
        <translation>Fa&amp;voris</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Mise à jour</translation>
    </message>
    <message>
        <source>&amp;Bonuses</source>
        <translation>&amp;Bonus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Station Information</source>
        <translation>Informations sur la station</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Débit&#xa0;:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Station information picture</source>
        <translation>Image des informations sur la station</translation>
    </message>
    <message>
        <source>On this channel:</source>
        <translation>Sur cette chaîne&#xa0;:</translation>
    </message>
    <message>
        <source>Now playing:</source>
        <translation>Lecture en cours&#xa0;:</translation>
    </message>
    <message>
        <source>No channel currently playing</source>
        <translation>Aucune chaîne en cours de lecture</translation>
    </message>
    <message>
        <source>Please allow up to 20 seconds for each broadcast to properly connect. Thank you.</source>
        <translation>Veuillez prévoir jusqu’à 20 secondes pour que chaque diffusion se connecte correctement. Merci.</translation>
    </message>
    <message>
        <source>Loading... Please wait.</source>
        <translation>Chargement... Veuillez patienter.</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Lecture en cours</translation>
    </message>
    <message>
        <source>OnDemand</source>
        <translation>À la demande</translation>
    </message>
    <message>
        <source>&lt; Previous Channel</source>
        <translation>&lt; Chaîne précédente</translation>
    </message>
    <message>
        <source>Next Channel &gt;</source>
        <translation>Chaîne suivante &gt;</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Record this show</source>
        <translation>Enregistrer cette émission</translation>
    </message>
    <message>
        <source>Turn sound on and off</source>
        <translation>Activer ou couper le son</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>View channel in full screen</source>
        <translation>Afficher la chaîne en plein écran</translation>
    </message>
    <message>
        <source>Delete duplicate records</source>
        <translation>Supprimer les doublons</translation>
    </message>
    <message>
        <source>Parse 2.txt</source>
        <translation>Traiter 2.txt</translation>
    </message>
    <message>
        <source>Parse 1.txt</source>
        <translation>Traiter 1.txt</translation>
    </message>
    <message>
        <source>&amp;Parse 1.html</source>
        <translation>&amp;Traiter 1.html</translation>
    </message>
    <message>
        <source>&amp;Parse 2.html</source>
        <translation>&amp;Traiter 2.html</translation>
    </message>
    <message>
        <source>&amp;Parse 3.html</source>
        <translation>&amp;Traiter 3.html</translation>
    </message>
    <message>
        <source>&amp;Parse additional</source>
        <translation>&amp;Traiter les suppléments</translation>
    </message>
    <message>
        <source>&amp;Delete stations</source>
        <translation>&amp;Supprimer des stations</translation>
    </message>
    <message>
        <source>Import Playlist...</source>
        <translation>Importer une liste de lecture...</translation>
    </message>
    <message>
        <source>Export Playlist...</source>
        <translation>Exporter une liste de lecture...</translation>
    </message>
    <message>
        <source>&amp;Scan for Available Channels...</source>
        <translation>&amp;Analyser les chaînes disponibles...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Stations/Favorites</source>
        <translation>Stations/Favoris</translation>
    </message>
    <message>
        <source>TV Guide...</source>
        <translation>Guide TV...</translation>
    </message>
    <message>
        <source>TV Guide Sources...</source>
        <translation>Sources du guide TV...</translation>
    </message>
    <message>
        <source>Song History...</source>
        <translation>Historique des morceaux...</translation>
    </message>
    <message>
        <source>Use Skins</source>
        <translation>Utiliser les habillages</translation>
    </message>
    <message>
        <source>&amp;Skins</source>
        <translation>&amp;Habillages</translation>
    </message>
    <message>
        <source>Add New Channel...</source>
        <translation>Ajouter une nouvelle chaîne...</translation>
    </message>
    <message>
        <source>Station Directory...</source>
        <translation>Annuaire des stations...</translation>
    </message>
    <message>
        <source>Update from Directory</source>
        <translation>Mettre à jour depuis l’annuaire</translation>
    </message>
    <message>
        <source>Edit Station...</source>
        <translation>Modifier la station...</translation>
    </message>
    <message>
        <source>Delete Station</source>
        <translation>Supprimer la station</translation>
    </message>
    <message>
        <source>Add To Favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>&amp;Record...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Start Recording</source>
        <translation>&amp;Démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>&amp;Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>&amp;Configure Settings...</source>
        <translation>&amp;Configurer les paramètres...</translation>
    </message>
    <message>
        <source>&amp;Record Scheduler...</source>
        <translation>&amp;Planificateur d’enregistrement...</translation>
    </message>
    <message>
        <source>Delete From Favorites</source>
        <translation>Supprimer des favoris</translation>
    </message>
    <message>
        <source>Product Updates...</source>
        <translation>Mises à jour du produit...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>&amp;OnDemand...</source>
        <translation>À la &amp;demande...</translation>
    </message>
    <message>
        <source>&amp;Now Playing...</source>
        <translation>&amp;Lecture en cours...</translation>
    </message>
    <message>
        <source>Download Bonus Software</source>
        <translation>Télécharger les logiciels bonus</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Ajouter une catégorie</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>Modifier la catégorie</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Supprimer la catégorie</translation>
    </message>
    <message>
        <source>Add Station</source>
        <translation>Ajouter une station</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Sleep &amp;Timer</source>
        <translation>Arrêt &amp;programmé</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Arrêt programmé</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>At the end of this programme</source>
        <translation>À la fin de ce programme</translation>
    </message>
    <message>
        <source>Stop recording too</source>
        <translation>Arrêter aussi l’enregistrement</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Confirm Scan</source>
        <translation>Confirmer l’analyse</translation>
    </message>
    <message>
        <source>Please note that scanning for new channels should be performed regularly. However, the scan operation might take a few minutes. If you choose to continue scanning for channels, the program will close and a special program will be executed, that will check for all the available channels. Are you sure you want to continue with the scan?</source>
        <translation>Veuillez noter que l’analyse des chaînes doit être effectuée régulièrement. Elle peut cependant prendre quelques minutes. Si vous choisissez de poursuivre, le programme se fermera et un programme spécial sera lancé pour vérifier toutes les chaînes disponibles. Voulez-vous vraiment lancer l’analyse&#xa0;?</translation>
    </message>
    <message>
        <source>The channels were saved, but some settings were not: %s</source>
        <translation>Les chaînes ont été enregistrées, mais certains paramètres ne l’ont pas été&#xa0;: %s</translation>
    </message>
    <message>
        <source>No channel database was open, so no channels were saved. Some settings were not saved either: %s</source>
        <translation>Aucune base de données des chaînes n’était ouverte, aucune chaîne n’a donc été enregistrée. Certains paramètres n’ont pas non plus été enregistrés&#xa0;: %s</translation>
    </message>
    <message>
        <source>The channels had no changes to save. Some settings were not saved: %s</source>
        <translation>Les chaînes ne comportaient aucune modification à enregistrer. Certains paramètres n’ont pas été enregistrés&#xa0;: %s</translation>
    </message>
    <message>
        <source>

The settings were not saved either: </source>
        <translation>

Les paramètres n’ont pas non plus été enregistrés&#xa0;: </translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>Show Orvanta</source>
        <translation>Afficher Orvanta</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; could not be opened: %2.</source>
        <translation>La page «&#xa0;%1&#xa0;» n’a pas pu être ouverte&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>TfrmRecordScheduler</name>
    <message>
        <source>Record Scheduler</source>
        <translation>Planificateur d’enregistrement</translation>
    </message>
    <message>
        <source>Configure Recording Schedule</source>
        <translation>Configurer la planification des enregistrements</translation>
    </message>
    <message>
        <source>The scheduler will automatically record your currently playing channel at the time interval you specify, using the recording settings configured.</source>
        <translation>Le planificateur enregistrera automatiquement la chaîne en cours de lecture pendant l’intervalle de temps que vous indiquez, avec les paramètres d’enregistrement configurés.</translation>
    </message>
    <message>
        <source>Enable scheduled recordings</source>
        <translation>Activer les enregistrements programmés</translation>
    </message>
    <message>
        <source>Start recording on:</source>
        <translation>Démarrer l’enregistrement&#xa0;:</translation>
    </message>
    <message>
        <source>each day</source>
        <translation>chaque jour</translation>
    </message>
    <message>
        <source>only on</source>
        <translation>uniquement le</translation>
    </message>
    <message>
        <source>at:</source>
        <translation>à&#xa0;:</translation>
    </message>
    <message>
        <source>and record for:</source>
        <translation>et enregistrer pendant&#xa0;:</translation>
    </message>
    <message>
        <source>hours, </source>
        <translation>heures, </translation>
    </message>
    <message>
        <source>minutes and</source>
        <translation>minutes et</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TfrmRecordSettings</name>
    <message>
        <source>Please select destination folder for recordings:</source>
        <translation>Veuillez sélectionner le dossier de destination des enregistrements&#xa0;:</translation>
    </message>
    <message>
        <source>Record Settings</source>
        <translation>Paramètres d’enregistrement</translation>
    </message>
    <message>
        <source>Change Recording Settings</source>
        <translation>Modifier les paramètres d’enregistrement</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Please select how to name files with the recordings:</source>
        <translation>Veuillez choisir comment nommer les fichiers des enregistrements&#xa0;:</translation>
    </message>
    <message>
        <source>Always save the recording to the same video file</source>
        <translation>Toujours enregistrer dans le même fichier vidéo</translation>
    </message>
    <message>
        <source>Create progressive filenames (e.g. file001.asf, file002.asf, etc.)</source>
        <translation>Créer des noms de fichiers numérotés (par ex. fichier001.asf, fichier002.asf, etc.)</translation>
    </message>
    <message>
        <source>Based on current date and time (e.g. AVI 10-03-2008 at 22-45.asf, etc.)</source>
        <translation>Selon la date et l’heure actuelles (par ex. AVI 10-03-2008 à 22-45.asf, etc.)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TvGuide</name>
    <message>
        <source>The TV guide cannot be kept: %1</source>
        <translation>Le guide TV ne peut pas être conservé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The TV guide cannot be read: %1</source>
        <translation>Le guide TV ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Add a TV Guide</source>
        <translation>Ajouter un guide TV</translation>
    </message>
    <message>
        <source>TV guides (*.xml *.xml.gz *.gz);;All files (*)</source>
        <translation>Guides TV (*.xml *.xml.gz *.gz);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Non lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Read %1, checked %2</source>
        <translation>Lu le %1, vérifié le %2</translation>
    </message>
    <message>
        <source>Not read yet</source>
        <translation>Pas encore lu</translation>
    </message>
</context>
<context>
    <name>ViewerParts</name>
    <message>
        <source>Channel is playing...</source>
        <translation>Lecture de la chaîne en cours...</translation>
    </message>
    <message>
        <source>Playing a video</source>
        <translation>Lecture d’une vidéo</translation>
    </message>
    <message>
        <source>Recording a channel</source>
        <translation>Enregistrement d’une chaîne</translation>
    </message>
</context>
<context>
    <name>ViewerProgram</name>
    <message>
        <source>The channel scan was not started: the channel database could not be saved, and the scan would have undone this session&apos;s changes.</source>
        <translation>L’analyse des chaînes n’a pas été lancée&#xa0;: la base de données des chaînes n’a pas pu être enregistrée, et l’analyse aurait annulé les modifications de cette session.</translation>
    </message>
</context>
<context>
    <name>WorkingCopy</name>
    <message>
        <source>it holds a change that was never completed</source>
        <translation>elle contient une modification qui n’a jamais été achevée</translation>
    </message>
    <message>
        <source>it fails its consistency check (%1)</source>
        <translation>elle échoue au contrôle de cohérence (%1)</translation>
    </message>
    <message>
        <source>Cannot create folder.</source>
        <translation>Impossible de créer le dossier.</translation>
    </message>
    <message>
        <source>The channel database &quot;%1&quot; cannot be read: it was enciphered with another key or is damaged. Check the cipher key in %2, or put back a good copy of the file.</source>
        <translation>La base de données des chaînes «&#xa0;%1&#xa0;» ne peut pas être lue&#xa0;: elle a été chiffrée avec une autre clé ou elle est endommagée. Vérifiez la clé de chiffrement dans %2, ou remettez en place une copie intacte du fichier.</translation>
    </message>
    <message>
        <source>The channel database &quot;%1&quot; was not saved: %2. It keeps its previous contents. This session&apos;s working copy is kept as &quot;%3&quot; and will be offered back at the next start.</source>
        <translation>La base de données des chaînes «&#xa0;%1&#xa0;» n’a pas été enregistrée&#xa0;: %2. Elle conserve son contenu précédent. La copie de travail de cette session est conservée sous «&#xa0;%3&#xa0;» et vous sera proposée au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>XmltvReader</name>
    <message>
        <source>reading was stopped</source>
        <translation>la lecture a été interrompue</translation>
    </message>
    <message>
        <source>the guide cannot be read: out of memory</source>
        <translation>le guide ne peut pas être lu&#xa0;: mémoire insuffisante</translation>
    </message>
    <message>
        <source>the guide holds a tag or comment longer than %1 MB</source>
        <translation>le guide contient une balise ou un commentaire de plus de %1 Mo</translation>
    </message>
    <message>
        <source>the guide nests its elements more than %1 deep</source>
        <translation>le guide imbrique ses éléments sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>it is no XMLTV guide</source>
        <translation>ce n’est pas un guide XMLTV</translation>
    </message>
    <message>
        <source>the guide is cut short</source>
        <translation>le guide est tronqué</translation>
    </message>
    <message>
        <source>the guide cannot be read as XML (line %1: %2)</source>
        <translation>le guide ne peut pas être lu en tant que XML (ligne %1&#xa0;: %2)</translation>
    </message>
</context>
</TS>
