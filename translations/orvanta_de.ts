<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>ChannelFinder</name>
    <message>
        <source>Channels found</source>
        <translation>Gefundene Sender</translation>
    </message>
    <message>
        <source>No channel matches</source>
        <translation>Kein passender Sender</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Sender suchen</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Search the station directory for &quot;%1&quot;</source>
        <translation>Senderverzeichnis nach „%1“ durchsuchen</translation>
    </message>
</context>
<context>
    <name>ChannelLists</name>
    <message>
        <source>Field &apos;%1&apos; not found</source>
        <translation>Feld „%1“ nicht gefunden</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Runs a developer command once the window is shown: </source>
        <translation>Führt einen Entwicklerbefehl aus, sobald das Fenster angezeigt wird: </translation>
    </message>
    <message>
        <source>command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Imports a playlist (M3U, M3U8 or PLS) without showing the window, prints what it added and exits.</source>
        <translation>Importiert eine Wiedergabeliste (M3U, M3U8 oder PLS), ohne das Fenster anzuzeigen, gibt aus, was hinzugefügt wurde, und beendet sich.</translation>
    </message>
    <message>
        <source>file or address</source>
        <translation>Datei oder Adresse</translation>
    </message>
    <message>
        <source>Writes all channels into an M3U8 playlist and exits.</source>
        <translation>Schreibt alle Sender in eine M3U8-Wiedergabeliste und beendet sich.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>A playlist to import once the window is shown.</source>
        <translation>Eine Wiedergabeliste, die importiert wird, sobald das Fenster angezeigt wird.</translation>
    </message>
    <message>
        <source>[playlist]</source>
        <translation>[Wiedergabeliste]</translation>
    </message>
    <message>
        <source>orvanta: no developer command &quot;%1&quot;; the commands are %2
</source>
        <translation>orvanta: kein Entwicklerbefehl „%1“; verfügbare Befehle: %2
</translation>
    </message>
    <message>
        <source>orvanta: one playlist at a time, please
</source>
        <translation>orvanta: bitte nur eine Wiedergabeliste auf einmal
</translation>
    </message>
</context>
<context>
    <name>CryptKeySetting</name>
    <message>
        <source>The cipher key setting &quot;%1&quot; in %2 is not three 16-bit words.</source>
        <translation>Die Schlüsseleinstellung „%1“ in %2 besteht nicht aus drei 16-Bit-Wörtern.</translation>
    </message>
</context>
<context>
    <name>DatabaseError</name>
    <message>
        <source>The channel database</source>
        <translation>Die Senderdatenbank</translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation>%1 wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>The channel database cannot be changed: its working copy is read-only or was replaced by another program.</source>
        <translation>Die Senderdatenbank kann nicht geändert werden: Die Arbeitskopie ist schreibgeschützt oder wurde von einem anderen Programm ersetzt.</translation>
    </message>
    <message>
        <source>%1 cannot be changed: it is read-only.</source>
        <translation>%1 ist schreibgeschützt und kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>%1 could not be read or written: the disk reported an error.</source>
        <translation>%1 konnte nicht gelesen oder geschrieben werden: Der Datenträger hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>The channel database is damaged or is not a channel database.</source>
        <translation>Die Senderdatenbank ist beschädigt oder keine Senderdatenbank.</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 could not be changed: the disk is full.</source>
        <translation>%1 konnte nicht geändert werden: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 refused the change.</source>
        <translation>%1 hat die Änderung abgelehnt.</translation>
    </message>
    <message>
        <source>%1 reported an error.</source>
        <translation>%1 hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>

Details: </source>
        <translation>

Details: </translation>
    </message>
</context>
<context>
    <name>DatabaseLock</name>
    <message>
        <source>The channel database is in use by another Orvanta program (the viewer or the channel scanner). Close it and try again.</source>
        <translation>Die Senderdatenbank wird von einem anderen Orvanta-Programm verwendet (dem Hauptprogramm oder dem Sendersuchlauf). Schließen Sie es und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>DeveloperImports</name>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Enter country for station: </source>
        <translation>Geben Sie das Land für den Sender ein: </translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>Sendername</translation>
    </message>
    <message>
        <source>Enter station name for file: </source>
        <translation>Geben Sie den Sendernamen für die Datei ein: </translation>
    </message>
    <message>
        <source>%1

Nothing of &quot;%2&quot; was stored.</source>
        <translation>%1

Von „%2“ wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source> stations added!</source>
        <translation> Sender hinzugefügt!</translation>
    </message>
</context>
<context>
    <name>DirectoryClient</name>
    <message>
        <source>no answer within %1 s</source>
        <translation>keine Antwort innerhalb von %1 s</translation>
    </message>
    <message>
        <source>the answer is larger than %1 MB</source>
        <translation>die Antwort ist größer als %1 MB</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>der Server antwortete mit %1 %2</translation>
    </message>
</context>
<context>
    <name>DirectoryRecords</name>
    <message>
        <source>the answer is no readable list (%1 at byte %2)</source>
        <translation>die Antwort ist keine lesbare Liste (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>the answer is no list</source>
        <translation>die Antwort ist keine Liste</translation>
    </message>
    <message>
        <source>the answer is no readable vote result</source>
        <translation>die Antwort ist kein lesbares Abstimmungsergebnis</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Votes</source>
        <translation>Stimmen</translation>
    </message>
</context>
<context>
    <name>DirectorySearch</name>
    <message>
        <source>Most votes</source>
        <translation>Meiste Stimmen</translation>
    </message>
    <message>
        <source>Most listened now</source>
        <translation>Derzeit meistgehört</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>the directory gives no address for it</source>
        <translation>das Verzeichnis nennt keine Adresse dafür</translation>
    </message>
    <message>
        <source>its address &quot;%1&quot; is no stream address the players may open</source>
        <translation>seine Adresse „%1“ ist keine Stream-Adresse, die die Player öffnen dürfen</translation>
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
        <translation>die Server des Verzeichnisses wurden nicht gefunden</translation>
    </message>
    <message>
        <source>the directory&apos;s servers could not be found (%1)</source>
        <translation>die Server des Verzeichnisses wurden nicht gefunden (%1)</translation>
    </message>
    <message>
        <source>the directory&apos;s servers have no names</source>
        <translation>die Server des Verzeichnisses haben keine Namen</translation>
    </message>
</context>
<context>
    <name>DirectoryShelf</name>
    <message>
        <source>1 station from the directory checked.</source>
        <translation>1 Sender aus dem Verzeichnis geprüft.</translation>
    </message>
    <message>
        <source>%1 stations from the directory checked.</source>
        <translation>%1 Sender aus dem Verzeichnis geprüft.</translation>
    </message>
    <message>
        <source>New address: %1.</source>
        <translation>Neue Adresse: %1.</translation>
    </message>
    <message>
        <source>No longer in the directory (kept in your channels): %1.</source>
        <translation>Nicht mehr im Verzeichnis (in Ihren Sendern behalten): %1.</translation>
    </message>
    <message>
        <source>Marked broken by the directory (kept in your channels): %1.</source>
        <translation>Vom Verzeichnis als defekt markiert (in Ihren Sendern behalten): %1.</translation>
    </message>
    <message>
        <source>New address refused, no player may open it (the old one is kept): %1.</source>
        <translation>Neue Adresse abgelehnt, kein Player darf sie öffnen (die alte bleibt erhalten): %1.</translation>
    </message>
    <message>
        <source>All are up to date.</source>
        <translation>Alle sind auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be kept: %2.</source>
        <translation>„%1“ kann nicht übernommen werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in your channels already.</source>
        <translation>„%1“ ist bereits in Ihren Sendern.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in your channels already; it is now a favourite.</source>
        <translation>„%1“ ist bereits in Ihren Sendern; er ist jetzt ein Favorit.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added to your channels and favourites.</source>
        <translation>„%1“ wurde zu Ihren Sendern und Favoriten hinzugefügt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added to your channels.</source>
        <translation>„%1“ wurde zu Ihren Sendern hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>DuplicateStations</name>
    <message>
        <source>Table stations lacks a column</source>
        <translation>Der Tabelle stations fehlt eine Spalte</translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>New Category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>Please enter a name for the new category</source>
        <translation>Bitte geben Sie einen Namen für die neue Kategorie ein</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>Kategorie bearbeiten</translation>
    </message>
    <message>
        <source>Enter the new name of the category</source>
        <translation>Geben Sie den neuen Namen der Kategorie ein</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this category?</source>
        <translation>Möchten Sie diese Kategorie wirklich löschen?</translation>
    </message>
    <message>
        <source>Add a station category first.</source>
        <translation>Legen Sie zuerst eine Senderkategorie an.</translation>
    </message>
    <message>
        <source>Add New Channel</source>
        <translation>Neuen Sender hinzufügen</translation>
    </message>
    <message>
        <source>You must select either a country, either a category, or both, to insert a new channel! You currently did not select anything.</source>
        <translation>Um einen neuen Sender einzufügen, müssen Sie ein Land, eine Kategorie oder beides auswählen! Derzeit haben Sie nichts ausgewählt.</translation>
    </message>
    <message>
        <source>Edit Station</source>
        <translation>Sender bearbeiten</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this station?</source>
        <translation>Möchten Sie diesen Sender wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>ExportScopeDialog</name>
    <message>
        <source>Export Playlist</source>
        <translation>Wiedergabeliste exportieren</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>The list shown</source>
        <translation>Die angezeigte Liste</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Alle Sender</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is not a text file. %2</source>
        <translation>Die Datei „%1“ ist keine Textdatei. %2</translation>
    </message>
</context>
<context>
    <name>GuideDetails</name>
    <message>
        <source>Programme</source>
        <translation>Sendung</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Kategorie: %1</translation>
    </message>
    <message>
        <source>The guide gives no description.</source>
        <translation>Der Programmführer enthält keine Beschreibung.</translation>
    </message>
</context>
<context>
    <name>GuideDownload</name>
    <message>
        <source>it cannot be saved: %1</source>
        <translation>er kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>the download took longer than %1 minutes</source>
        <translation>der Download dauerte länger als %1 Minuten</translation>
    </message>
    <message>
        <source>the server did not answer within %1 seconds</source>
        <translation>der Server hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>the server sends too slowly (less than %1 KB in %2 seconds)</source>
        <translation>der Server sendet zu langsam (weniger als %1 KB in %2 Sekunden)</translation>
    </message>
    <message>
        <source>the guide is larger than %1 MB</source>
        <translation>der Programmführer ist größer als %1 MB</translation>
    </message>
    <message>
        <source>it cannot be saved: the disk is full (%1)</source>
        <translation>er kann nicht gespeichert werden: Der Datenträger ist voll (%1)</translation>
    </message>
    <message>
        <source>the server stopped answering</source>
        <translation>der Server antwortet nicht mehr</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>der Server antwortete mit %1</translation>
    </message>
</context>
<context>
    <name>GuideGrid</name>
    <message>
        <source>Programmes of all channels</source>
        <translation>Sendungen aller Sender</translation>
    </message>
    <message>
        <source>No station is matched to a channel of the guide.</source>
        <translation>Kein Sender ist einem Sender des Programmführers zugeordnet.</translation>
    </message>
</context>
<context>
    <name>GuideLoad</name>
    <message>
        <source>the guide store cannot take programmes</source>
        <translation>der Speicher des Programmführers kann keine Sendungen aufnehmen</translation>
    </message>
    <message>
        <source>the guide could not be stored: %1</source>
        <translation>der Programmführer konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>the guide store is busy</source>
        <translation>der Speicher des Programmführers ist belegt</translation>
    </message>
    <message>
        <source>not read to its end</source>
        <translation>nicht bis zum Ende gelesen</translation>
    </message>
    <message>
        <source>its times are in a zone that is not known (&quot;%1&quot;)</source>
        <translation>seine Zeiten liegen in einer unbekannten Zeitzone („%1“)</translation>
    </message>
</context>
<context>
    <name>GuideRefresh</name>
    <message>
        <source>a text longer than %1 KB was cut</source>
        <translation>ein Text mit mehr als %1 KB wurde gekürzt</translation>
    </message>
    <message>
        <source>%1 texts longer than %2 KB were cut</source>
        <translation>%1 Texte mit mehr als %2 KB wurden gekürzt</translation>
    </message>
    <message>
        <source>%1 programmes beyond the first %2 were left out</source>
        <translation>%1 Sendungen über die ersten %2 hinaus wurden ausgelassen</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>there is no file &quot;%1&quot;</source>
        <translation>es gibt keine Datei „%1“</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>er kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The TV guide %1 was read, but %2.</source>
        <translation>Der TV-Programmführer %1 wurde gelesen, aber %2.</translation>
    </message>
    <message>
        <source>The TV guide %1 could not be read (%2); the guide before it is kept.</source>
        <translation>Der TV-Programmführer %1 konnte nicht gelesen werden (%2); der vorherige Programmführer bleibt erhalten.</translation>
    </message>
</context>
<context>
    <name>GuideSources</name>
    <message>
        <source>No address given.</source>
        <translation>Keine Adresse angegeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no server.</source>
        <translation>„%1“ nennt keinen Server.</translation>
    </message>
    <message>
        <source>A guide is read from an http or https address or a file, not from &quot;%1&quot;.</source>
        <translation>Ein Programmführer wird von einer http- oder https-Adresse oder aus einer Datei gelesen, nicht aus „%1“.</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Es gibt keine Datei „%1“.</translation>
    </message>
</context>
<context>
    <name>GuideSourcesWindow</name>
    <message>
        <source>TV Guide Sources</source>
        <translation>Quellen für TV-Programmführer</translation>
    </message>
    <message>
        <source>TV guide sources</source>
        <translation>Quellen für TV-Programmführer</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Guide address</source>
        <translation>Adresse des Programmführers</translation>
    </message>
    <message>
        <source>http://... or a file, .xml or .xml.gz</source>
        <translation>http://... oder eine Datei, .xml oder .xml.gz</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add File...</source>
        <translation>Datei hinzufügen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
</context>
<context>
    <name>GuideStore</name>
    <message>
        <source>The TV guide&apos;s store</source>
        <translation>Der Speicher des TV-Programmführers</translation>
    </message>
</context>
<context>
    <name>GuideText</name>
    <message>
        <source>from %1</source>
        <translation>ab %1</translation>
    </message>
    <message>
        <source>Now %1 %2</source>
        <translation>Jetzt %1 %2</translation>
    </message>
    <message>
        <source> (%1/%2&#xa0;min)</source>
        <translation> (%1/%2&#xa0;min)</translation>
    </message>
    <message>
        <source>Next %1 %2</source>
        <translation>Danach %1 %2</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>TV Guide</source>
        <translation>TV-Programmführer</translation>
    </message>
    <message>
        <source>Programmes of the channel</source>
        <translation>Sendungen des Senders</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Zeit:</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>&amp;Jetzt</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Sender</translation>
    </message>
    <message>
        <source>&amp;All Channels</source>
        <translation>&amp;Alle Sender</translation>
    </message>
    <message>
        <source>Select a channel that has a guide.</source>
        <translation>Wählen Sie einen Sender, für den ein Programmführer vorliegt.</translation>
    </message>
    <message>
        <source>The guide has no programmes for this channel from today on.</source>
        <translation>Der Programmführer enthält ab heute keine Sendungen für diesen Sender.</translation>
    </message>
</context>
<context>
    <name>GzipDevice</name>
    <message>
        <source>the unpacker could not start</source>
        <translation>das Entpackprogramm konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>the packed guide is cut short</source>
        <translation>der gepackte Programmführer ist unvollständig</translation>
    </message>
    <message>
        <source>the guide unpacks to more than %1 MB</source>
        <translation>der Programmführer ist entpackt größer als %1 MB</translation>
    </message>
    <message>
        <source>the packed guide is damaged</source>
        <translation>der gepackte Programmführer ist beschädigt</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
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
        <translation>Der Mediaplayer akzeptiert %1=%2 nicht</translation>
    </message>
    <message>
        <source>The media player cannot be created</source>
        <translation>Der Mediaplayer kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>The media player cannot be started</source>
        <translation>Der Mediaplayer kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>This kind of address cannot be opened</source>
        <translation>Diese Art von Adresse kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The address cannot be opened</source>
        <translation>Die Adresse kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>PageLoader</name>
    <message>
        <source>The browser has no document to load the page into.</source>
        <translation>Der Browser hat kein Dokument, in das die Seite geladen werden kann.</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>No channel currently playing</source>
        <translation>Derzeit wird kein Sender wiedergegeben</translation>
    </message>
    <message>
        <source>Please wait, loading channel...</source>
        <translation>Bitte warten, Sender wird geladen...</translation>
    </message>
    <message>
        <source>This channel is currently not available, please try again later</source>
        <translation>Dieser Sender ist derzeit nicht verfügbar, bitte versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>Channel is playing...</source>
        <translation>Sender wird wiedergegeben...</translation>
    </message>
    <message>
        <source> (Recording...)</source>
        <translation> (Aufnahme läuft...)</translation>
    </message>
    <message>
        <source>Cannot go to full screen mode at the moment, please use this function when the channel is playing.</source>
        <translation>Der Vollbildmodus ist im Moment nicht möglich, bitte verwenden Sie diese Funktion, während der Sender wiedergegeben wird.</translation>
    </message>
    <message>
        <source>Unable to start the media player. Please make sure libmpv is installed.</source>
        <translation>Der Mediaplayer kann nicht gestartet werden. Bitte stellen Sie sicher, dass libmpv installiert ist.</translation>
    </message>
</context>
<context>
    <name>PlaylistImport</name>
    <message>
        <source>%1:%2: skipped: %3: %4</source>
        <translation>%1:%2: übersprungen: %3: %4</translation>
    </message>
    <message>
        <source>%1: %2 more lines skipped</source>
        <translation>%1: %2 weitere Zeilen übersprungen</translation>
    </message>
    <message>
        <source>%1 exported.</source>
        <translation>%1 exportiert.</translation>
    </message>
    <message>
        <source>The playlist &quot;%1&quot; could not be downloaded: %2</source>
        <translation>Die Wiedergabeliste „%1“ konnte nicht heruntergeladen werden: %2</translation>
    </message>
    <message>
        <source>no answer within %1 seconds</source>
        <translation>keine Antwort innerhalb von %1 Sekunden</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>sie ist größer als %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>the download did not finish</source>
        <translation>der Download wurde nicht abgeschlossen</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>der Server antwortete mit %1 %2</translation>
    </message>
    <message>
        <source>the server did not say where the playlist ends, so it may be cut short</source>
        <translation>der Server hat das Ende der Wiedergabeliste nicht angegeben, daher ist sie möglicherweise unvollständig</translation>
    </message>
    <message>
        <source>it is a web page</source>
        <translation>es handelt sich um eine Webseite</translation>
    </message>
    <message>
        <source>it is an XML or HTML document</source>
        <translation>es handelt sich um ein XML- oder HTML-Dokument</translation>
    </message>
    <message>
        <source>it is JSON data</source>
        <translation>es handelt sich um JSON-Daten</translation>
    </message>
    <message>
        <source>The playlist &quot;%1&quot; is empty: it lists no channels.</source>
        <translation>Die Wiedergabeliste „%1“ ist leer: sie enthält keine Sender.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a playlist: %2.</source>
        <translation>„%1“ ist keine Wiedergabeliste: %2.</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 Sender</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 Sender</translation>
    </message>
    <message>
        <source>%1 added, %2 already listed, %3 skipped</source>
        <translation>%1 hinzugefügt, %2 bereits vorhanden, %3 übersprungen</translation>
    </message>
    <message>
        <source>Line %1: %2: %3</source>
        <translation>Zeile %1: %2: %3</translation>
    </message>
    <message>
        <source>... and %1 more lines skipped</source>
        <translation>... und %1 weitere Zeilen übersprungen</translation>
    </message>
    <message>
        <source>... and %1 more notes</source>
        <translation>... und %1 weitere Hinweise</translation>
    </message>
    <message>
        <source>Line %1: a downloaded playlist may name a guide only on the network: %2</source>
        <translation>Zeile %1: Eine heruntergeladene Wiedergabeliste darf nur einen Programmführer im Netzwerk angeben: %2</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>keine Adresse</translation>
    </message>
    <message>
        <source>not a stream address</source>
        <translation>keine Stream-Adresse</translation>
    </message>
    <message>
        <source>a downloaded playlist may not name a file on this computer</source>
        <translation>eine heruntergeladene Wiedergabeliste darf keine Datei auf diesem Computer angeben</translation>
    </message>
    <message>
        <source>a file of the system, not a stream</source>
        <translation>eine Systemdatei, kein Stream</translation>
    </message>
    <message>
        <source>the playlist lists itself</source>
        <translation>die Wiedergabeliste verweist auf sich selbst</translation>
    </message>
    <message>
        <source>referrer</source>
        <translation>Referrer</translation>
    </message>
    <message>
        <source>user agent</source>
        <translation>User-Agent</translation>
    </message>
    <message>
        <source>origin</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Line %1: the %2 was left out: it %3</source>
        <translation>Zeile %1: Der %2 wurde ausgelassen: er %3</translation>
    </message>
    <message>
        <source>Line %1: the header &quot;%2&quot; was left out: it %3</source>
        <translation>Zeile %1: Der Header „%2“ wurde ausgelassen: er %3</translation>
    </message>
    <message>
        <source>Line %1: address option ignored: %2</source>
        <translation>Zeile %1: Adressoption ignoriert: %2</translation>
    </message>
    <message>
        <source>Line %1: address option with unbalanced quotes ignored: %2</source>
        <translation>Zeile %1: Adressoption mit unpaarigen Anführungszeichen ignoriert: %2</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>not text: it holds control characters</source>
        <translation>kein Text: enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>#EXTINF with no address after it</source>
        <translation>#EXTINF ohne nachfolgende Adresse</translation>
    </message>
    <message>
        <source>Line %1: #EXTVLCOPT:%2 ignored (and any further ones)</source>
        <translation>Zeile %1: #EXTVLCOPT:%2 ignoriert (ebenso alle weiteren)</translation>
    </message>
    <message>
        <source>not a &quot;key=value&quot; line</source>
        <translation>keine Zeile der Form „Schlüssel=Wert“</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 doppelt angegeben</translation>
    </message>
    <message>
        <source>Title%1 has no File%1</source>
        <translation>Title%1 hat kein File%1</translation>
    </message>
</context>
<context>
    <name>PlaylistMenu</name>
    <message>
        <source>Import Playlist</source>
        <translation>Wiedergabeliste importieren</translation>
    </message>
    <message>
        <source>Export Playlist</source>
        <translation>Wiedergabeliste exportieren</translation>
    </message>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls)</source>
        <translation>Wiedergabelisten (*.m3u *.m3u8 *.pls)</translation>
    </message>
    <message>
        <source>Import a playlist file from this computer, or download one from an address?</source>
        <translation>Eine Wiedergabeliste aus einer Datei auf diesem Computer importieren oder von einer Adresse herunterladen?</translation>
    </message>
    <message>
        <source>From a File...</source>
        <translation>Aus einer Datei...</translation>
    </message>
    <message>
        <source>From an Address...</source>
        <translation>Von einer Adresse...</translation>
    </message>
    <message>
        <source>The playlist&apos;s address (http:// or https://):</source>
        <translation>Adresse der Wiedergabeliste (http:// oder https://):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no http:// or https:// address.</source>
        <translation>„%1“ ist keine http://- oder https://-Adresse.</translation>
    </message>
    <message>
        <source>No channel database is open.</source>
        <translation>Es ist keine Senderdatenbank geöffnet.</translation>
    </message>
    <message>
        <source>Downloading %1 ...</source>
        <translation>%1 wird heruntergeladen ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>M3U8 playlists (*.m3u8)</source>
        <translation>M3U8-Wiedergabelisten (*.m3u8)</translation>
    </message>
    <message>
        <source>%1 exported.</source>
        <translation>%1 exportiert.</translation>
    </message>
</context>
<context>
    <name>RecorderProcess</name>
    <message>
        <source>the recorder stopped unexpectedly</source>
        <translation>das Aufnahmeprogramm wurde unerwartet beendet</translation>
    </message>
</context>
<context>
    <name>Recordings</name>
    <message>
        <source>You cannot record a show until you open a channel and view it!</source>
        <translation>Um eine Sendung aufzunehmen, müssen Sie zuerst einen Sender öffnen und ansehen!</translation>
    </message>
    <message>
        <source>You are already recording! Stop your current recording before making another one.</source>
        <translation>Es läuft bereits eine Aufnahme! Beenden Sie die aktuelle Aufnahme, bevor Sie eine neue starten.</translation>
    </message>
    <message>
        <source>The recording cannot be saved as &quot;%1&quot;. Choose another file name in Configure Settings.</source>
        <translation>Die Aufnahme kann nicht als „%1“ gespeichert werden. Wählen Sie unter „Einstellungen“ einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source> (Recording...)</source>
        <translation> (Aufnahme läuft...)</translation>
    </message>
    <message>
        <source>The recorder could not be started (%1): %2</source>
        <translation>Das Aufnahmeprogramm konnte nicht gestartet werden (%1): %2</translation>
    </message>
    <message>
        <source>You have not started to record yet. Start recording a show, then use this command.</source>
        <translation>Sie haben noch keine Aufnahme gestartet. Starten Sie die Aufnahme einer Sendung und verwenden Sie dann diesen Befehl.</translation>
    </message>
    <message>
        <source>the channel&apos;s stream ended</source>
        <translation>der Stream des Senders ist zu Ende</translation>
    </message>
    <message>
        <source>The recording has ended: %1.</source>
        <translation>Die Aufnahme ist beendet: %1.</translation>
    </message>
    <message>
        <source>The recording has stopped: %1</source>
        <translation>Die Aufnahme wurde abgebrochen: %1</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Die Datei ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es handelt sich nicht um eine reguläre Datei.</translation>
    </message>
</context>
<context>
    <name>ScanRules</name>
    <message>
        <source>Field &apos;%1&apos; not found</source>
        <translation>Feld „%1“ nicht gefunden</translation>
    </message>
    <message>
        <source>%1 addresses: %2 live, %3 dead, %4 skipped</source>
        <translation>%1 Adressen: %2 erreichbar, %3 nicht erreichbar, %4 übersprungen</translation>
    </message>
    <message>
        <source>All channels have been scanned!</source>
        <translation>Alle Sender wurden geprüft!</translation>
    </message>
    <message>
        <source>.

Application will now finish. Would you like to run Orvanta again now?</source>
        <translation>.

Das Programm wird jetzt beendet. Möchten Sie Orvanta jetzt erneut starten?</translation>
    </message>
    <message>
        <source>The scan found no network connection: no channel was hidden.</source>
        <translation>Der Suchlauf hat keine Netzwerkverbindung gefunden: Es wurde kein Sender ausgeblendet.</translation>
    </message>
    <message>
        <source>The probe program stopped and could not be started again: the scan was halted. The marks made so far are kept; the channels not yet scanned keep theirs.</source>
        <translation>Das Prüfprogramm wurde beendet und konnte nicht erneut gestartet werden: Der Suchlauf wurde angehalten. Die bisher gesetzten Markierungen bleiben erhalten; die noch nicht geprüften Sender behalten ihre bisherigen.</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Scan For Channels</source>
        <translation>Sendersuchlauf</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>Resume Last Channel at Start</source>
        <translation>Beim Start letzten Sender wiedergeben</translation>
    </message>
</context>
<context>
    <name>SessionRecovery</name>
    <message>
        <source>The channel database&apos;s working copy from the last session was left damaged and cannot be recovered. It was kept as &quot;%1&quot;; the channel database &quot;%2&quot; is opened as it was last saved.</source>
        <translation>Die Arbeitskopie der Senderdatenbank aus der letzten Sitzung ist beschädigt und kann nicht wiederhergestellt werden. Sie wurde als „%1“ aufbewahrt; die Senderdatenbank „%2“ wird im zuletzt gespeicherten Zustand geöffnet.</translation>
    </message>
    <message>
        <source>The last session ended before its changes to the channels were saved. Keep those changes, or discard them and open the channel database as it was last saved?</source>
        <translation>Die letzte Sitzung wurde beendet, bevor ihre Änderungen an den Sendern gespeichert wurden. Möchten Sie diese Änderungen behalten oder sie verwerfen und die Senderdatenbank im zuletzt gespeicherten Zustand öffnen?</translation>
    </message>
    <message>
        <source>Keep Changes</source>
        <translation>Änderungen behalten</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The setting [Scan] ParallelProbes=%1 in %2 is not a whole number from 1 to %3; %4 probes run at once.</source>
        <translation>Die Einstellung [Scan] ParallelProbes=%1 in %2 ist keine ganze Zahl von 1 bis %3; es laufen %4 Prüfungen gleichzeitig.</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>the desktop&apos;s opener (xdg-open) cannot be started: %1</source>
        <translation>das Öffnungsprogramm der Arbeitsumgebung (xdg-open) kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>no web browser could be started (xdg-open ended with code %1)</source>
        <translation>es konnte kein Webbrowser gestartet werden (xdg-open wurde mit Code %1 beendet)</translation>
    </message>
</context>
<context>
    <name>ShortcutMap</name>
    <message>
        <source>in the channel list</source>
        <translation>in der Senderliste</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message>
        <source>Sleep in %1 min</source>
        <translation>Ausschalten in %1 min</translation>
    </message>
    <message>
        <source>Sleep: fading out</source>
        <translation>Ausschalten: Ton wird ausgeblendet</translation>
    </message>
</context>
<context>
    <name>SongHistory</name>
    <message>
        <source>The song history cannot be kept: %1</source>
        <translation>Der Titelverlauf kann nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>SongHistoryWindow</name>
    <message>
        <source>Song History</source>
        <translation>Titelverlauf</translation>
    </message>
    <message>
        <source>Filter by song or station</source>
        <translation>Nach Titel oder Sender filtern</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Songs heard</source>
        <translation>Gehörte Titel</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Search the Web</source>
        <translation>Im &amp;Web suchen</translation>
    </message>
    <message>
        <source>Search the Web</source>
        <translation>Im Web suchen</translation>
    </message>
    <message>
        <source>The browser could not be started: %1.</source>
        <translation>Der Browser konnte nicht gestartet werden: %1.</translation>
    </message>
</context>
<context>
    <name>StationDirectory</name>
    <message>
        <source>Update from Directory</source>
        <translation>Aus dem Verzeichnis aktualisieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: %2.</source>
        <translation>„%1“ kann nicht abgespielt werden: %2.</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in the main window.</source>
        <translation>„%1“ wird im Hauptfenster abgespielt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be voted for: the directory gives it no id.</source>
        <translation>Für „%1“ kann nicht abgestimmt werden: Das Verzeichnis nennt keine ID dafür.</translation>
    </message>
    <message>
        <source>You voted for &quot;%1&quot; less than %2 minutes ago; the directory counts one vote for a station in %2 minutes.</source>
        <translation>Sie haben vor weniger als %2 Minuten für „%1“ abgestimmt; das Verzeichnis zählt pro Sender nur eine Stimme in %2 Minuten.</translation>
    </message>
    <message>
        <source>Voting for &quot;%1&quot;...</source>
        <translation>Stimme für „%1“ wird abgegeben...</translation>
    </message>
    <message>
        <source>The vote for &quot;%1&quot; could not be sent: %2.</source>
        <translation>Die Stimme für „%1“ konnte nicht gesendet werden: %2.</translation>
    </message>
    <message>
        <source>The directory did not count the vote for &quot;%1&quot;: %2.</source>
        <translation>Das Verzeichnis hat die Stimme für „%1“ nicht gezählt: %2.</translation>
    </message>
    <message>
        <source>it gave no reason</source>
        <translation>es wurde kein Grund angegeben</translation>
    </message>
    <message>
        <source>Your vote for &quot;%1&quot; was counted.</source>
        <translation>Ihre Stimme für „%1“ wurde gezählt.</translation>
    </message>
    <message>
        <source>The station could not be stored: %1</source>
        <translation>Der Sender konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>None of your channels comes from the station directory.</source>
        <translation>Keiner Ihrer Sender stammt aus dem Senderverzeichnis.</translation>
    </message>
    <message>
        <source>The station directory cannot be reached.
Reason: %1
Nothing was changed.</source>
        <translation>Das Senderverzeichnis ist nicht erreichbar.
Grund: %1
Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The stations could not be updated: %1</source>
        <translation>Die Sender konnten nicht aktualisiert werden: %1</translation>
    </message>
</context>
<context>
    <name>StationDirectoryWindow</name>
    <message>
        <source>Station Directory</source>
        <translation>Senderverzeichnis</translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>Sendername</translation>
    </message>
    <message>
        <source>Any country</source>
        <translation>Alle Länder</translation>
    </message>
    <message>
        <source>Any language</source>
        <translation>Alle Sprachen</translation>
    </message>
    <message>
        <source>Any tag</source>
        <translation>Alle Schlagwörter</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Stations found</source>
        <translation>Gefundene Sender</translation>
    </message>
    <message>
        <source>More results</source>
        <translation>Weitere Ergebnisse</translation>
    </message>
    <message>
        <source>Add to My Channels</source>
        <translation>Zu meinen Sendern hinzufügen</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Abstimmen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Sortierung:</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>No station in the directory matches the search.</source>
        <translation>Kein Sender im Verzeichnis entspricht der Suche.</translation>
    </message>
    <message>
        <source>%1 stations shown, the most a search shows: narrow the search to find others.</source>
        <translation>%1 Sender angezeigt, mehr zeigt eine Suche nicht: Schränken Sie die Suche ein, um weitere zu finden.</translation>
    </message>
    <message>
        <source>1 station</source>
        <translation>1 Sender</translation>
    </message>
    <message>
        <source>%1 stations</source>
        <translation>%1 Sender</translation>
    </message>
    <message>
        <source>, more to come</source>
        <translation>, weitere folgen</translation>
    </message>
    <message>
        <source>The station directory cannot be reached.</source>
        <translation>Das Senderverzeichnis ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>
Reason: </source>
        <translation>
Grund: </translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Schlagwort</translation>
    </message>
</context>
<context>
    <name>StationRowReader</name>
    <message>
        <source>Field &apos;%1&apos; not found</source>
        <translation>Feld „%1“ nicht gefunden</translation>
    </message>
</context>
<context>
    <name>StreamHeaders</name>
    <message>
        <source>is longer than %1 characters</source>
        <translation>ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>is no header name</source>
        <translation>ist kein Header-Name</translation>
    </message>
    <message>
        <source>is a header the player writes itself</source>
        <translation>ist ein Header, den der Player selbst setzt</translation>
    </message>
    <message>
        <source>referrer</source>
        <translation>Referrer</translation>
    </message>
    <message>
        <source>user agent</source>
        <translation>User-Agent</translation>
    </message>
    <message>
        <source>origin</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>The %1 %2</source>
        <translation>Der %1 %2</translation>
    </message>
    <message>
        <source>The header &quot;%1&quot; %2</source>
        <translation>Der Header „%1“ %2</translation>
    </message>
    <message>
        <source>The header %1 %2</source>
        <translation>Der Header %1 %2</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Orvanta</source>
        <translation>Über Orvanta</translation>
    </message>
</context>
<context>
    <name>TMainThreadForm</name>
    <message>
        <source>Scan For Channels</source>
        <translation>Sendersuchlauf</translation>
    </message>
    <message>
        <source>Scan For Available Channels</source>
        <translation>Nach verfügbaren Sendern suchen</translation>
    </message>
    <message>
        <source>This program will scan for all the available channels. Please note, this may take a few minutes.</source>
        <translation>Dieses Programm sucht nach allen verfügbaren Sendern. Bitte beachten Sie, dass dies einige Minuten dauern kann.</translation>
    </message>
    <message>
        <source>Please wait, scanning channels...</source>
        <translation>Bitte warten, Sender werden geprüft...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Currently scanning channel:</source>
        <translation>Aktuell geprüfter Sender:</translation>
    </message>
    <message>
        <source>No channel checked yet.</source>
        <translation>Noch kein Sender geprüft.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Abgeschlossen</translation>
    </message>
</context>
<context>
    <name>TRecurseDir</name>
    <message>
        <source>Folder &quot;%1&quot; does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Connection is not open</source>
        <translation>Die Verbindung ist nicht geöffnet</translation>
    </message>
    <message>
        <source>Table %1 is not active</source>
        <translation>Tabelle %1 ist nicht aktiv</translation>
    </message>
    <message>
        <source>Table %1 is not in edit mode</source>
        <translation>Tabelle %1 ist nicht im Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; not found in %2</source>
        <translation>Feld „%1“ in %2 nicht gefunden</translation>
    </message>
    <message>
        <source>Table %1 is not in insert or edit mode</source>
        <translation>Tabelle %1 ist nicht im Einfüge- oder Bearbeitungsmodus</translation>
    </message>
</context>
<context>
    <name>TempFolder</name>
    <message>
        <source>Unsafe temporary folder &quot;%1&quot;: %2</source>
        <translation>Unsicherer temporärer Ordner „%1“: %2</translation>
    </message>
    <message>
        <source>Missing temporary folder: &quot;%1&quot; cannot be made because the folder it belongs in does not exist. Set TMPDIR to an existing folder.</source>
        <translation>Temporärer Ordner fehlt: „%1“ kann nicht angelegt werden, da der übergeordnete Ordner nicht existiert. Setzen Sie TMPDIR auf einen vorhandenen Ordner.</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <source>owned by another user</source>
        <translation>gehört einem anderen Benutzer</translation>
    </message>
</context>
<context>
    <name>TextLineReader</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es handelt sich nicht um eine reguläre Datei.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Die Datei ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>It holds NUL bytes.</source>
        <translation>Die Datei enthält NUL-Bytes.</translation>
    </message>
</context>
<context>
    <name>TextLines</name>
    <message>
        <source>It holds NUL bytes.</source>
        <translation>Die Datei enthält NUL-Bytes.</translation>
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
        <translation>Senderinformationen eingeben</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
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
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Referrer:</translation>
    </message>
    <message>
        <source>User agent:</source>
        <translation>User-Agent:</translation>
    </message>
    <message>
        <source>Origin:</source>
        <translation>Origin:</translation>
    </message>
    <message>
        <source>Logo address:</source>
        <translation>Logo-Adresse:</translation>
    </message>
    <message>
        <source>TV guide channel:</source>
        <translation>Sender im TV-Programmführer:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Automatic: none matches</source>
        <translation>Automatisch: keine Übereinstimmung</translation>
    </message>
    <message>
        <source>Automatic: %1</source>
        <translation>Automatisch: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>: it cannot be sent.</source>
        <translation>: er kann nicht gesendet werden.</translation>
    </message>
    <message>
        <source>[Do not add to this list]</source>
        <translation>[Nicht zu dieser Liste hinzufügen]</translation>
    </message>
</context>
<context>
    <name>TfrmLoadStations</name>
    <message>
        <source>Please wait, loading...</source>
        <translation>Bitte warten, wird geladen...</translation>
    </message>
    <message>
        <source>Loading Stations...(%1)</source>
        <translation>Sender werden geladen...(%1)</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Find a channel</source>
        <translation>Sender suchen</translation>
    </message>
    <message>
        <source>Search the station directory</source>
        <translation>Senderverzeichnis durchsuchen</translation>
    </message>
    <message>
        <source>Show the TV guide</source>
        <translation>TV-Programmführer anzeigen</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>in the search field</source>
        <translation>im Suchfeld</translation>
    </message>
    <message>
        <source>Play the selected channel</source>
        <translation>Ausgewählten Sender abspielen</translation>
    </message>
    <message>
        <source>Play or stop</source>
        <translation>Abspielen oder stoppen</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Nächster Sender</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Vorheriger Sender</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Sound off or on</source>
        <translation>Ton aus oder ein</translation>
    </message>
    <message>
        <source>Delete the selected channel</source>
        <translation>Ausgewählten Sender löschen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Record on or off</source>
        <translation>Aufnahme ein oder aus</translation>
    </message>
    <message>
        <source>Open the %1 menu</source>
        <translation>Menü „%1“ öffnen</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Stations</source>
        <translation>&amp;Sender</translation>
    </message>
    <message>
        <source>F&amp;avourites</source>
        <translation>&amp;Favoriten</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Update</translation>
    </message>
    <message>
        <source>&amp;Bonuses</source>
        <translation>&amp;Bonus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Station Information</source>
        <translation>Senderinformationen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Station information picture</source>
        <translation>Bild der Senderinformationen</translation>
    </message>
    <message>
        <source>On this channel:</source>
        <translation>Auf diesem Sender:</translation>
    </message>
    <message>
        <source>Now playing:</source>
        <translation>Jetzt läuft:</translation>
    </message>
    <message>
        <source>No channel currently playing</source>
        <translation>Derzeit wird kein Sender wiedergegeben</translation>
    </message>
    <message>
        <source>Please allow up to 20 seconds for each broadcast to properly connect. Thank you.</source>
        <translation>Bitte haben Sie bis zu 20 Sekunden Geduld, bis die Verbindung zu einer Sendung hergestellt ist. Vielen Dank.</translation>
    </message>
    <message>
        <source>Loading... Please wait.</source>
        <translation>Wird geladen... Bitte warten.</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Jetzt läuft</translation>
    </message>
    <message>
        <source>OnDemand</source>
        <translation>Auf Abruf</translation>
    </message>
    <message>
        <source>&lt; Previous Channel</source>
        <translation>&lt; Vorheriger Sender</translation>
    </message>
    <message>
        <source>Next Channel &gt;</source>
        <translation>Nächster Sender &gt;</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Record this show</source>
        <translation>Diese Sendung aufnehmen</translation>
    </message>
    <message>
        <source>Turn sound on and off</source>
        <translation>Ton ein- und ausschalten</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>View channel in full screen</source>
        <translation>Sender im Vollbild ansehen</translation>
    </message>
    <message>
        <source>Delete duplicate records</source>
        <translation>Doppelte Einträge löschen</translation>
    </message>
    <message>
        <source>Parse 2.txt</source>
        <translation>2.txt einlesen</translation>
    </message>
    <message>
        <source>Parse 1.txt</source>
        <translation>1.txt einlesen</translation>
    </message>
    <message>
        <source>&amp;Parse 1.html</source>
        <translation>1.html &amp;einlesen</translation>
    </message>
    <message>
        <source>&amp;Parse 2.html</source>
        <translation>2.html &amp;einlesen</translation>
    </message>
    <message>
        <source>&amp;Parse 3.html</source>
        <translation>3.html &amp;einlesen</translation>
    </message>
    <message>
        <source>&amp;Parse additional</source>
        <translation>Weitere &amp;einlesen</translation>
    </message>
    <message>
        <source>&amp;Delete stations</source>
        <translation>Sender &amp;löschen</translation>
    </message>
    <message>
        <source>Import Playlist...</source>
        <translation>Wiedergabeliste importieren...</translation>
    </message>
    <message>
        <source>Export Playlist...</source>
        <translation>Wiedergabeliste exportieren...</translation>
    </message>
    <message>
        <source>&amp;Scan for Available Channels...</source>
        <translation>Nach verfügbaren &amp;Sendern suchen...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Stations/Favorites</source>
        <translation>Sender/Favoriten</translation>
    </message>
    <message>
        <source>TV Guide...</source>
        <translation>TV-Programmführer...</translation>
    </message>
    <message>
        <source>TV Guide Sources...</source>
        <translation>Quellen für TV-Programmführer...</translation>
    </message>
    <message>
        <source>Song History...</source>
        <translation>Titelverlauf...</translation>
    </message>
    <message>
        <source>Use Skins</source>
        <translation>Skins verwenden</translation>
    </message>
    <message>
        <source>&amp;Skins</source>
        <translation>&amp;Skins</translation>
    </message>
    <message>
        <source>Add New Channel...</source>
        <translation>Neuen Sender hinzufügen...</translation>
    </message>
    <message>
        <source>Station Directory...</source>
        <translation>Senderverzeichnis...</translation>
    </message>
    <message>
        <source>Update from Directory</source>
        <translation>Aus dem Verzeichnis aktualisieren</translation>
    </message>
    <message>
        <source>Edit Station...</source>
        <translation>Sender bearbeiten...</translation>
    </message>
    <message>
        <source>Delete Station</source>
        <translation>Sender löschen</translation>
    </message>
    <message>
        <source>Add To Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Record...</source>
        <translation>&amp;Aufnahme...</translation>
    </message>
    <message>
        <source>&amp;Start Recording</source>
        <translation>Aufnahme &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>Aufnahme &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Configure Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Record Scheduler...</source>
        <translation>Aufnahme&amp;planer...</translation>
    </message>
    <message>
        <source>Delete From Favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Product Updates...</source>
        <translation>Produkt-Updates...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>&amp;OnDemand...</source>
        <translation>&amp;Auf Abruf...</translation>
    </message>
    <message>
        <source>&amp;Now Playing...</source>
        <translation>&amp;Jetzt läuft...</translation>
    </message>
    <message>
        <source>Download Bonus Software</source>
        <translation>Bonus-Software herunterladen</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>Kategorie bearbeiten</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Kategorie löschen</translation>
    </message>
    <message>
        <source>Add Station</source>
        <translation>Sender hinzufügen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Sleep &amp;Timer</source>
        <translation>Sleep-&amp;Timer</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Sleep-Timer</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>At the end of this programme</source>
        <translation>Am Ende dieser Sendung</translation>
    </message>
    <message>
        <source>Stop recording too</source>
        <translation>Auch Aufnahme beenden</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Confirm Scan</source>
        <translation>Suchlauf bestätigen</translation>
    </message>
    <message>
        <source>Please note that scanning for new channels should be performed regularly. However, the scan operation might take a few minutes. If you choose to continue scanning for channels, the program will close and a special program will be executed, that will check for all the available channels. Are you sure you want to continue with the scan?</source>
        <translation>Bitte beachten Sie, dass die Suche nach neuen Sendern regelmäßig durchgeführt werden sollte. Der Suchlauf kann jedoch einige Minuten dauern. Wenn Sie mit dem Suchlauf fortfahren, wird das Programm geschlossen und ein spezielles Programm gestartet, das alle verfügbaren Sender prüft. Möchten Sie den Suchlauf wirklich fortsetzen?</translation>
    </message>
    <message>
        <source>The channels were saved, but some settings were not: %s</source>
        <translation>Die Sender wurden gespeichert, einige Einstellungen jedoch nicht: %s</translation>
    </message>
    <message>
        <source>No channel database was open, so no channels were saved. Some settings were not saved either: %s</source>
        <translation>Es war keine Senderdatenbank geöffnet, daher wurden keine Sender gespeichert. Auch einige Einstellungen wurden nicht gespeichert: %s</translation>
    </message>
    <message>
        <source>The channels had no changes to save. Some settings were not saved: %s</source>
        <translation>An den Sendern gab es keine Änderungen zu speichern. Einige Einstellungen wurden nicht gespeichert: %s</translation>
    </message>
    <message>
        <source>

The settings were not saved either: </source>
        <translation>

Auch die Einstellungen wurden nicht gespeichert: </translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>Show Orvanta</source>
        <translation>Orvanta anzeigen</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; could not be opened: %2.</source>
        <translation>Die Seite „%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
</context>
<context>
    <name>TfrmRecordScheduler</name>
    <message>
        <source>Record Scheduler</source>
        <translation>Aufnahmeplaner</translation>
    </message>
    <message>
        <source>Configure Recording Schedule</source>
        <translation>Aufnahmezeitplan festlegen</translation>
    </message>
    <message>
        <source>The scheduler will automatically record your currently playing channel at the time interval you specify, using the recording settings configured.</source>
        <translation>Der Aufnahmeplaner nimmt den gerade wiedergegebenen Sender automatisch im angegebenen Zeitraum auf und verwendet dabei die festgelegten Aufnahmeeinstellungen.</translation>
    </message>
    <message>
        <source>Enable scheduled recordings</source>
        <translation>Geplante Aufnahmen aktivieren</translation>
    </message>
    <message>
        <source>Start recording on:</source>
        <translation>Aufnahme starten:</translation>
    </message>
    <message>
        <source>each day</source>
        <translation>jeden Tag</translation>
    </message>
    <message>
        <source>only on</source>
        <translation>nur am</translation>
    </message>
    <message>
        <source>at:</source>
        <translation>um:</translation>
    </message>
    <message>
        <source>and record for:</source>
        <translation>und aufnehmen für:</translation>
    </message>
    <message>
        <source>hours, </source>
        <translation>Stunden, </translation>
    </message>
    <message>
        <source>minutes and</source>
        <translation>Minuten und</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmRecordSettings</name>
    <message>
        <source>Please select destination folder for recordings:</source>
        <translation>Bitte wählen Sie den Zielordner für Aufnahmen:</translation>
    </message>
    <message>
        <source>Record Settings</source>
        <translation>Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>Change Recording Settings</source>
        <translation>Aufnahmeeinstellungen ändern</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Please select how to name files with the recordings:</source>
        <translation>Bitte wählen Sie, wie die Dateien der Aufnahmen benannt werden sollen:</translation>
    </message>
    <message>
        <source>Always save the recording to the same video file</source>
        <translation>Aufnahme immer in derselben Videodatei speichern</translation>
    </message>
    <message>
        <source>Create progressive filenames (e.g. file001.asf, file002.asf, etc.)</source>
        <translation>Fortlaufende Dateinamen erstellen (z. B. Datei001.asf, Datei002.asf usw.)</translation>
    </message>
    <message>
        <source>Based on current date and time (e.g. AVI 10-03-2008 at 22-45.asf, etc.)</source>
        <translation>Nach aktuellem Datum und Uhrzeit (z. B. AVI 10-03-2008 um 22-45.asf usw.)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TvGuide</name>
    <message>
        <source>The TV guide cannot be kept: %1</source>
        <translation>Der TV-Programmführer kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The TV guide cannot be read: %1</source>
        <translation>Der TV-Programmführer kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Add a TV Guide</source>
        <translation>TV-Programmführer hinzufügen</translation>
    </message>
    <message>
        <source>TV guides (*.xml *.xml.gz *.gz);;All files (*)</source>
        <translation>TV-Programmführer (*.xml *.xml.gz *.gz);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Nicht gelesen: %1</translation>
    </message>
    <message>
        <source>Read %1, checked %2</source>
        <translation>Gelesen am %1, geprüft am %2</translation>
    </message>
    <message>
        <source>Not read yet</source>
        <translation>Noch nicht gelesen</translation>
    </message>
</context>
<context>
    <name>ViewerParts</name>
    <message>
        <source>Channel is playing...</source>
        <translation>Sender wird wiedergegeben...</translation>
    </message>
    <message>
        <source>Playing a video</source>
        <translation>Ein Video wird abgespielt</translation>
    </message>
    <message>
        <source>Recording a channel</source>
        <translation>Ein Sender wird aufgenommen</translation>
    </message>
</context>
<context>
    <name>ViewerProgram</name>
    <message>
        <source>The channel scan was not started: the channel database could not be saved, and the scan would have undone this session&apos;s changes.</source>
        <translation>Der Sendersuchlauf wurde nicht gestartet: Die Senderdatenbank konnte nicht gespeichert werden, und der Suchlauf hätte die Änderungen dieser Sitzung rückgängig gemacht.</translation>
    </message>
</context>
<context>
    <name>WorkingCopy</name>
    <message>
        <source>it holds a change that was never completed</source>
        <translation>sie enthält eine Änderung, die nie abgeschlossen wurde</translation>
    </message>
    <message>
        <source>it fails its consistency check (%1)</source>
        <translation>sie besteht die Konsistenzprüfung nicht (%1)</translation>
    </message>
    <message>
        <source>Cannot create folder.</source>
        <translation>Der Ordner kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The channel database &quot;%1&quot; cannot be read: it was enciphered with another key or is damaged. Check the cipher key in %2, or put back a good copy of the file.</source>
        <translation>Die Senderdatenbank „%1“ kann nicht gelesen werden: sie wurde mit einem anderen Schlüssel verschlüsselt oder ist beschädigt. Prüfen Sie den Schlüssel in %2 oder stellen Sie eine intakte Kopie der Datei wieder her.</translation>
    </message>
    <message>
        <source>The channel database &quot;%1&quot; was not saved: %2. It keeps its previous contents. This session&apos;s working copy is kept as &quot;%3&quot; and will be offered back at the next start.</source>
        <translation>Die Senderdatenbank „%1“ wurde nicht gespeichert: %2. Der bisherige Inhalt bleibt erhalten. Die Arbeitskopie dieser Sitzung wird als „%3“ aufbewahrt und beim nächsten Start wieder angeboten.</translation>
    </message>
</context>
<context>
    <name>XmltvReader</name>
    <message>
        <source>reading was stopped</source>
        <translation>das Lesen wurde abgebrochen</translation>
    </message>
    <message>
        <source>the guide cannot be read: out of memory</source>
        <translation>der Programmführer kann nicht gelesen werden: nicht genügend Speicher</translation>
    </message>
    <message>
        <source>the guide holds a tag or comment longer than %1 MB</source>
        <translation>der Programmführer enthält ein Tag oder einen Kommentar mit mehr als %1 MB</translation>
    </message>
    <message>
        <source>the guide nests its elements more than %1 deep</source>
        <translation>der Programmführer verschachtelt seine Elemente tiefer als %1 Ebenen</translation>
    </message>
    <message>
        <source>it is no XMLTV guide</source>
        <translation>er ist kein XMLTV-Programmführer</translation>
    </message>
    <message>
        <source>the guide is cut short</source>
        <translation>der Programmführer ist unvollständig</translation>
    </message>
    <message>
        <source>the guide cannot be read as XML (line %1: %2)</source>
        <translation>der Programmführer kann nicht als XML gelesen werden (Zeile %1: %2)</translation>
    </message>
</context>
</TS>
