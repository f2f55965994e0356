<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Console</name>
    <message>
        <source>Progress: %1%</source>
        <translation>Fortschritt: %1 %</translation>
    </message>
    <message>
        <source>a file vanished, could not be read or could not be stored</source>
        <translation>eine Datei verschwand, ließ sich nicht lesen oder nicht speichern</translation>
    </message>
    <message>
        <source>a file changed its size while it went out</source>
        <translation>eine Datei änderte ihre Größe beim Senden</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>die Verbindung ging verloren</translation>
    </message>
    <message>
        <source>fewer bytes went over than announced</source>
        <translation>weniger Bytes übertragen als angekündigt</translation>
    </message>
    <message>
        <source>the receiver did not confirm that it stored everything</source>
        <translation>der Empfänger bestätigte nicht, dass er alles gespeichert hat</translation>
    </message>
    <message>
        <source>the peer stopped answering</source>
        <translation>die Gegenstelle antwortete nicht mehr</translation>
    </message>
    <message>
        <source>the sender sent more than the size that was accepted</source>
        <translation>der Absender sandte mehr als die angenommene Größe</translation>
    </message>
    <message>
        <source>files or folders were left out</source>
        <translation>Dateien oder Ordner wurden ausgelassen</translation>
    </message>
    <message>
        <source>another send is running</source>
        <translation>ein anderer Versand läuft</translation>
    </message>
    <message>
        <source>nothing to send</source>
        <translation>nichts zu senden</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>keine Verbindung</translation>
    </message>
    <message>
        <source>another transfer was being received</source>
        <translation>eine andere Übertragung wurde gerade empfangen</translation>
    </message>
    <message>
        <source>no store directory</source>
        <translation>kein Speicherordner</translation>
    </message>
    <message>
        <source>the sender speaks another version of the protocol</source>
        <translation>der Absender spricht eine andere Version des Protokolls</translation>
    </message>
    <message>
        <source>not accepted (AskBeforeReceiving is on, and nobody here can answer)</source>
        <translation>nicht angenommen (AskBeforeReceiving ist an, und hier kann niemand antworten)</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Transfer from %1: complete</source>
        <translation>Übertragung von %1: vollständig</translation>
    </message>
    <message>
        <source>Transfer from %1: not complete (%2)</source>
        <translation>Übertragung von %1: unvollständig (%2)</translation>
    </message>
    <message>
        <source>Transfer from %1: refused (%2)</source>
        <translation>Übertragung von %1: abgelehnt (%2)</translation>
    </message>
    <message>
        <source>Transfer from %1: stopped</source>
        <translation>Übertragung von %1: angehalten</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please, select files -&gt;</source>
        <translation>Bitte Dateien auswählen -&gt;</translation>
    </message>
    <message>
        <source>Selected: files: %d; folders: %d</source>
        <translation>Ausgewählt: Dateien: %d; Ordner: %d</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>A transfer is running. Stop it and quit?</source>
        <translation>Eine Übertragung läuft. Anhalten und beenden?</translation>
    </message>
    <message>
        <source>Not found: </source>
        <translation>Nicht gefunden: </translation>
    </message>
    <message>
        <source>Path too long: </source>
        <translation>Pfad zu lang: </translation>
    </message>
    <message>
        <source> (%d more left out)</source>
        <translation> (%d weitere ausgelassen)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Cannot open the store folder </source>
        <translation>Der Speicherordner lässt sich nicht öffnen: </translation>
    </message>
    <message>
        <source>Moves files and folders between two computers on one network.</source>
        <translation>Überträgt Dateien und Ordner zwischen zwei Computern in einem Netzwerk.</translation>
    </message>
    <message>
        <source>Made by the Halcyonparcels developers.</source>
        <translation>Entwickelt von den Halcyonparcels-Entwicklern.</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>A file could not be read.</source>
        <translation>Eine Datei ließ sich nicht lesen.</translation>
    </message>
    <message>
        <source>A file could not be stored.</source>
        <translation>Eine Datei ließ sich nicht speichern.</translation>
    </message>
    <message>
        <source>A file changed while it was sent.</source>
        <translation>Eine Datei änderte sich beim Senden.</translation>
    </message>
    <message>
        <source>The connection was lost before the end.</source>
        <translation>Die Verbindung ging vor dem Ende verloren.</translation>
    </message>
    <message>
        <source>The other computer stopped answering.</source>
        <translation>Der andere Computer antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>The sender sent more than the size you accepted.</source>
        <translation>Der Absender sandte mehr als die angenommene Größe.</translation>
    </message>
    <message>
        <source>The recipient did not confirm that it stored everything.</source>
        <translation>Der Empfänger bestätigte nicht, dass er alles gespeichert hat.</translation>
    </message>
    <message>
        <source>Some files or folders were left out.</source>
        <translation>Einige Dateien oder Ordner wurden ausgelassen.</translation>
    </message>
    <message>
        <source>Fewer bytes went over than were announced.</source>
        <translation>Es wurden weniger Bytes übertragen als angekündigt.</translation>
    </message>
    <message>
        <source>Fewer bytes arrived than were announced.</source>
        <translation>Es kamen weniger Bytes an als angekündigt.</translation>
    </message>
    <message>
        <source>No files were chosen.</source>
        <translation>Es wurden keine Dateien gewählt.</translation>
    </message>
    <message>
        <source>The recipient could not be reached.</source>
        <translation>Der Empfänger war nicht erreichbar.</translation>
    </message>
    <message>
        <source>No store folder is set.</source>
        <translation>Es ist kein Speicherordner festgelegt.</translation>
    </message>
    <message>
        <source>The sender runs an old version of the program.</source>
        <translation>Der Absender verwendet eine alte Version des Programms.</translation>
    </message>
    <message>
        <source>Files sent</source>
        <translation>Dateien gesendet</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Dateien empfangen</translation>
    </message>
    <message>
        <source>Every file went over.</source>
        <translation>Alle Dateien wurden übertragen.</translation>
    </message>
    <message>
        <source>Every file arrived in the store folder.</source>
        <translation>Alle Dateien sind im Speicherordner angekommen.</translation>
    </message>
    <message>
        <source>Some files were not sent</source>
        <translation>Einige Dateien wurden nicht gesendet</translation>
    </message>
    <message>
        <source>Some files were not received</source>
        <translation>Einige Dateien wurden nicht empfangen</translation>
    </message>
    <message>
        <source>Sending failed</source>
        <translation>Senden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Receiving failed</source>
        <translation>Empfang fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Wait...</source>
        <translation>Bitte warten …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Analyzing selected files and foldes...</source>
        <translation>Ausgewählte Dateien und Ordner werden geprüft …</translation>
    </message>
    <message>
        <source>Your IP:</source>
        <translation>Ihre IP:</translation>
    </message>
    <message>
        <source>Recepient IP:</source>
        <translation>Empfänger-IP:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Send file</source>
        <translation>Datei senden</translation>
    </message>
    <message>
        <source>File store path:</source>
        <translation>Speicherpfad für Dateien:</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Request IP</source>
        <translation>IP anfordern</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Open store folder</source>
        <translation>Speicherordner öffnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Übertragungsfortschritt</translation>
    </message>
    <message>
        <source>Advertisement</source>
        <translation>Werbung</translation>
    </message>
    <message>
        <source>Selected files and folders</source>
        <translation>Ausgewählte Dateien und Ordner</translation>
    </message>
    <message>
        <source>Files and folders</source>
        <translation>Dateien und Ordner</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Gesamt: </translation>
    </message>
    <message>
        <source> and %d folder</source>
        <translation> und %d Ordner</translation>
    </message>
    <message>
        <source> and %d folders</source>
        <translation> und %d Ordner</translation>
    </message>
    <message>
        <source>Choose files</source>
        <translation>Dateien wählen</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>%1 wants to send you %2. Accept?</source>
        <translation>%1 möchte Ihnen %2 senden. Annehmen?</translation>
    </message>
    <message>
        <source>A computer</source>
        <translation>Ein Computer</translation>
    </message>
    <message>
        <source>A send is already running.</source>
        <translation>Ein Versand läuft bereits.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Menubar failed</source>
        <translation>Menüleiste fehlgeschlagen</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
</context>
<context>
    <name>StorePicker</name>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Cannot make a new folder in %1: %2</source>
        <translation>In %1 lässt sich kein neuer Ordner anlegen: %2</translation>
    </message>
    <message>
        <source>Store folder</source>
        <translation>Speicherordner</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Sender using old version of program. It must be updated.</source>
        <translation>Der Absender verwendet eine alte Programmversion. Sie muss aktualisiert werden.</translation>
    </message>
    <message>
        <source>Transfer not accepted.</source>
        <translation>Übertragung nicht angenommen.</translation>
    </message>
    <message>
        <source>Receiving complete.</source>
        <translation>Empfang abgeschlossen.</translation>
    </message>
    <message>
        <source>Some files may not received.</source>
        <translation>Einige Dateien wurden möglicherweise nicht empfangen.</translation>
    </message>
    <message>
        <source>Recepient IP received</source>
        <translation>Empfänger-IP erhalten</translation>
    </message>
    <message>
        <source>Receiving (%1 kb/sec)</source>
        <translation>Empfange (%1 kB/s)</translation>
    </message>
    <message>
        <source>You must set store path first.</source>
        <translation>Legen Sie zuerst einen Speicherpfad fest.</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Empfange</translation>
    </message>
    <message>
        <source>Cannot start server</source>
        <translation>Server lässt sich nicht starten</translation>
    </message>
    <message>
        <source>Server starting</source>
        <translation>Server startet</translation>
    </message>
    <message>
        <source>Server running</source>
        <translation>Server läuft</translation>
    </message>
    <message>
        <source>Sending (%1 kb/sec)</source>
        <translation>Sende (%1 kB/s)</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Vorbereitung …</translation>
    </message>
    <message>
        <source>You must choose files.</source>
        <translation>Sie müssen Dateien auswählen.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinde …</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Sende</translation>
    </message>
    <message>
        <source>Some files may not sent.</source>
        <translation>Einige Dateien wurden möglicherweise nicht gesendet.</translation>
    </message>
    <message>
        <source>Transfer complete.</source>
        <translation>Übertragung abgeschlossen.</translation>
    </message>
</context>
</TS>
