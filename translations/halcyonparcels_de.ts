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
    <message>
        <source>plain</source>
        <translation>unverschlüsselt</translation>
    </message>
    <message>
        <source>secure, with %1</source>
        <translation>sicher, mit %1</translation>
    </message>
    <message>
        <source>secure</source>
        <translation>sicher</translation>
    </message>
    <message>
        <source>Pairing request from %1 (%2) refused: nobody here can confirm its code</source>
        <translation>Kopplungsanfrage von %1 (%2) abgelehnt: hier kann niemand den Code bestätigen</translation>
    </message>
    <message>
        <source>sent to %1</source>
        <translation>gesendet an %1</translation>
    </message>
    <message>
        <source>received from %1</source>
        <translation>empfangen von %1</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 Ordner</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 Ordner</translation>
    </message>
    <message>
        <source>, into %1</source>
        <translation>, in %1</translation>
    </message>
    <message>
        <source>No transfers recorded.</source>
        <translation>Keine Übertragungen aufgezeichnet.</translation>
    </message>
    <message>
        <source>Pairing with %1 (%2).</source>
        <translation>Kopplung mit %1 (%2).</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Code: %1</translation>
    </message>
    <message>
        <source>Does the other computer show the same code? [y/N]</source>
        <translation>Zeigt der andere Computer denselben Code? [y/N]</translation>
    </message>
    <message>
        <source>This computer: %1</source>
        <translation>Dieser Computer: %1</translation>
    </message>
    <message>
        <source>Paired with %1.</source>
        <translation>Gekoppelt mit %1.</translation>
    </message>
    <message>
        <source>Not paired.</source>
        <translation>Nicht gekoppelt.</translation>
    </message>
    <message>
        <source>Not paired: the other computer did not confirm.</source>
        <translation>Nicht gekoppelt: Der andere Computer hat nicht bestätigt.</translation>
    </message>
    <message>
        <source>No trusted computers.</source>
        <translation>Keine vertrauenswürdigen Computer.</translation>
    </message>
    <message>
        <source>always accept</source>
        <translation>immer annehmen</translation>
    </message>
    <message>
        <source>Unpaired %1.</source>
        <translation>Kopplung mit %1 aufgehoben.</translation>
    </message>
    <message>
        <source>not enough room in the store folder</source>
        <translation>nicht genug Platz im Speicherordner</translation>
    </message>
    <message>
        <source>a file&apos;s content did not match its hash; it was kept as NAME.part</source>
        <translation>der Inhalt einer Datei passte nicht zu ihrem Hash; sie wurde als NAME.part behalten</translation>
    </message>
    <message>
        <source>declined by the peer</source>
        <translation>von der Gegenseite abgelehnt</translation>
    </message>
    <message>
        <source>the paired peer showed another certificate</source>
        <translation>der gekoppelte Computer zeigte ein anderes Zertifikat</translation>
    </message>
    <message>
        <source>the paired peer answered only the plain protocol</source>
        <translation>der gekoppelte Computer antwortete nur unverschlüsselt</translation>
    </message>
    <message>
        <source>the peer speaks only the plain protocol (secure peers only)</source>
        <translation>die Gegenseite spricht nur das unverschlüsselte Protokoll (nur sichere Gegenstellen)</translation>
    </message>
    <message>
        <source>the secure link failed</source>
        <translation>die sichere Verbindung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Sending again: the whole selection (a plain peer confirms no single file).</source>
        <translation>Erneut senden: die ganze Auswahl (eine unverschlüsselte Gegenseite bestätigt keine einzelne Datei).</translation>
    </message>
    <message>
        <source>Sending again: only what did not arrive; partial files resume.</source>
        <translation>Erneut senden: nur, was nicht ankam; unvollständige Dateien werden fortgesetzt.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Abgebrochen.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Peer</source>
        <translation>Gegenseite</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Stored in</source>
        <translation>Gespeichert in</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Choose a transfer in the list first.</source>
        <translation>Wählen Sie zuerst eine Übertragung in der Liste.</translation>
    </message>
    <message>
        <source>Only a sent transfer can be sent again.</source>
        <translation>Nur eine gesendete Übertragung kann erneut gesendet werden.</translation>
    </message>
    <message>
        <source>Sending again: the whole selection (a plain peer confirms no single file).</source>
        <translation>Erneut senden: die ganze Auswahl (eine unverschlüsselte Gegenseite bestätigt keine einzelne Datei).</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 Ordner</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 Ordner</translation>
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
    <message>
        <source>A file did not match what was sent; it was kept as a .part file.</source>
        <translation>Eine Datei stimmte nicht mit dem Gesendeten überein; sie wurde als .part-Datei behalten.</translation>
    </message>
    <message>
        <source>The recipient declined the files.</source>
        <translation>Der Empfänger hat die Dateien abgelehnt.</translation>
    </message>
    <message>
        <source>A trusted computer showed another certificate.</source>
        <translation>Ein vertrauenswürdiger Computer zeigte ein anderes Zertifikat.</translation>
    </message>
    <message>
        <source>A trusted computer answered without the secure link.</source>
        <translation>Ein vertrauenswürdiger Computer antwortete ohne sichere Verbindung.</translation>
    </message>
    <message>
        <source>The other computer does not speak the secure link.</source>
        <translation>Der andere Computer beherrscht die sichere Verbindung nicht.</translation>
    </message>
    <message>
        <source>The secure connection broke down.</source>
        <translation>Die sichere Verbindung ist abgebrochen.</translation>
    </message>
</context>
<context>
    <name>Pairing</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Pairing with %1. Pair only if its screen shows the same code:</source>
        <translation>Kopplung mit %1. Nur koppeln, wenn sein Bildschirm denselben Code zeigt:</translation>
    </message>
    <message>
        <source>Its certificate: %1</source>
        <translation>Sein Zertifikat: %1</translation>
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
    <message>
        <source>Trusted computers</source>
        <translation>Vertrauenswürdige Computer</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <source>Also send to (select one or more):</source>
        <translation>Auch senden an (mehrere):</translation>
    </message>
    <message>
        <source>Transfers in this run:</source>
        <translation>Übertragungen in dieser Sitzung:</translation>
    </message>
    <message>
        <source>Keep both when a name is taken</source>
        <translation>Beide behalten, wenn ein Name vergeben ist</translation>
    </message>
    <message>
        <source>Pair with...</source>
        <translation>Koppeln mit...</translation>
    </message>
    <message>
        <source>Secure peers only</source>
        <translation>Nur sichere Gegenstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Also send to</source>
        <translation>Auch senden an</translation>
    </message>
    <message>
        <source>Transfers in this run</source>
        <translation>Übertragungen in dieser Sitzung</translation>
    </message>
    <message>
        <source>Pair with a computer</source>
        <translation>Mit einem Computer koppeln</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Koppeln</translation>
    </message>
    <message>
        <source>No computer is paired yet.</source>
        <translation>Noch kein Computer gekoppelt.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Always accept</source>
        <translation>Immer annehmen</translation>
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
    <message>
        <source>Enter the address of the computer to pair with.</source>
        <translation>Geben Sie die Adresse des Computers ein, mit dem gekoppelt werden soll.</translation>
    </message>
    <message>
        <source>When a name is taken: keep both.</source>
        <translation>Wenn ein Name vergeben ist: beide behalten.</translation>
    </message>
    <message>
        <source>When a name is taken: replace the file there.</source>
        <translation>Wenn ein Name vergeben ist: die vorhandene Datei ersetzen.</translation>
    </message>
    <message>
        <source>Nothing to send again: every recipient confirmed.</source>
        <translation>Nichts erneut zu senden: Jeder Empfänger hat bestätigt.</translation>
    </message>
    <message>
        <source>A pairing is already running.</source>
        <translation>Eine Kopplung läuft bereits.</translation>
    </message>
    <message>
        <source>Pairing with %1...</source>
        <translation>Kopplung mit %1...</translation>
    </message>
    <message>
        <source>Paired with %1.</source>
        <translation>Gekoppelt mit %1.</translation>
    </message>
    <message>
        <source>Pairing refused.</source>
        <translation>Kopplung abgelehnt.</translation>
    </message>
    <message>
        <source>Pairing declined by %1.</source>
        <translation>Kopplung von %1 abgelehnt.</translation>
    </message>
    <message>
        <source>%1 cannot pair: it speaks only the plain protocol.</source>
        <translation>%1 kann nicht koppeln: Es spricht nur das unverschlüsselte Protokoll.</translation>
    </message>
    <message>
        <source>Pairing with %1 failed.</source>
        <translation>Kopplung mit %1 fehlgeschlagen.</translation>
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
    <message>
        <source>Refused a transfer from %1 (%2): it is paired with this computer but sent without encryption.</source>
        <translation>Übertragung von %1 (%2) abgelehnt: Er ist mit diesem Computer gekoppelt, sendete aber unverschlüsselt.</translation>
    </message>
    <message>
        <source>Refused a transfer from %1: it speaks only the plain protocol, and this computer takes secure peers only.</source>
        <translation>Übertragung von %1 abgelehnt: Er spricht nur das unverschlüsselte Protokoll, und dieser Computer nimmt nur sichere Gegenstellen an.</translation>
    </message>
    <message>
        <source>Refused a transfer from %1: it is not paired with this computer, and only paired computers may send.</source>
        <translation>Übertragung von %1 abgelehnt: Er ist nicht mit diesem Computer gekoppelt, und nur gekoppelte Computer dürfen senden.</translation>
    </message>
    <message>
        <source>Paired with %1</source>
        <translation>Gekoppelt mit %1</translation>
    </message>
    <message>
        <source>Not paired.</source>
        <translation>Nicht gekoppelt.</translation>
    </message>
    <message>
        <source>Secure connection to %1 failed: %2</source>
        <translation>Sichere Verbindung zu %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Declined by %1.</source>
        <translation>Von %1 abgelehnt.</translation>
    </message>
    <message>
        <source>Refused: %1 (%2) shows another certificate than the one paired with this computer. Someone may be in between. Unpair %1 to accept the new certificate.</source>
        <translation>Abgelehnt: %1 (%2) zeigt ein anderes Zertifikat als das mit diesem Computer gekoppelte. Jemand könnte dazwischen sein. Heben Sie die Kopplung mit %1 auf, um das neue Zertifikat anzunehmen.</translation>
    </message>
    <message>
        <source>Refused: %1 (%2) answers only without encryption, but it is paired with this computer. Unpair it to send to it anyway.</source>
        <translation>Abgelehnt: %1 (%2) antwortet nur unverschlüsselt, ist aber mit diesem Computer gekoppelt. Heben Sie die Kopplung auf, um trotzdem zu senden.</translation>
    </message>
    <message>
        <source>Refused: %1 speaks only the plain protocol, and this computer sends to secure peers only.</source>
        <translation>Abgelehnt: %1 spricht nur das unverschlüsselte Protokoll, und dieser Computer sendet nur an sichere Gegenstellen.</translation>
    </message>
    <message>
        <source>This computer has no key pair for the secure link.</source>
        <translation>Dieser Computer hat kein Schlüsselpaar für die sichere Verbindung.</translation>
    </message>
    <message>
        <source>Connect error: the connection to %1 ended.</source>
        <translation>Verbindungsfehler: Die Verbindung zu %1 wurde beendet.</translation>
    </message>
    <message>
        <source>%1 does not speak the secure link: it cannot be paired.</source>
        <translation>%1 beherrscht die sichere Verbindung nicht: Es kann nicht gekoppelt werden.</translation>
    </message>
    <message>
        <source>The connection to %1 ended during pairing.</source>
        <translation>Die Verbindung zu %1 endete während der Kopplung.</translation>
    </message>
    <message>
        <source>Not enough room in the store folder (needs %1, %2 free)</source>
        <translation>Nicht genug Platz im Speicherordner (benötigt %1, %2 frei)</translation>
    </message>
</context>
<context>
    <name>Transfers</name>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Peer</source>
        <translation>Gegenseite</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>a file could not be read or stored</source>
        <translation>eine Datei konnte nicht gelesen oder gespeichert werden</translation>
    </message>
    <message>
        <source>a file changed while it went out</source>
        <translation>eine Datei änderte sich beim Senden</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>die Verbindung ging verloren</translation>
    </message>
    <message>
        <source>fewer bytes than announced</source>
        <translation>weniger Bytes als angekündigt</translation>
    </message>
    <message>
        <source>files were left out</source>
        <translation>Dateien wurden ausgelassen</translation>
    </message>
    <message>
        <source>the receiver did not confirm</source>
        <translation>der Empfänger hat nicht bestätigt</translation>
    </message>
    <message>
        <source>the peer stopped answering</source>
        <translation>die Gegenseite antwortete nicht mehr</translation>
    </message>
    <message>
        <source>more than the accepted size</source>
        <translation>mehr als die angenommene Größe</translation>
    </message>
    <message>
        <source>another send was running</source>
        <translation>ein anderer Sendevorgang lief</translation>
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
        <source>busy with another transfer</source>
        <translation>mit einer anderen Übertragung beschäftigt</translation>
    </message>
    <message>
        <source>no store folder</source>
        <translation>kein Speicherordner</translation>
    </message>
    <message>
        <source>another version of the program</source>
        <translation>eine andere Version des Programms</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Vollständig</translation>
    </message>
    <message>
        <source>Not complete</source>
        <translation>Unvollständig</translation>
    </message>
    <message>
        <source>Not complete (%1)</source>
        <translation>Unvollständig (%1)</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Refused (%1)</source>
        <translation>Abgelehnt (%1)</translation>
    </message>
    <message>
        <source>Failed (%1)</source>
        <translation>Fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Address received</source>
        <translation>Adresse empfangen</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Empfang läuft</translation>
    </message>
    <message>
        <source>Sending to %1 recipients: %2 complete, %3 running</source>
        <translation>Senden an %1 Empfänger: %2 fertig, %3 laufen</translation>
    </message>
    <message>
        <source>Transfer complete to all %1 recipients.</source>
        <translation>Übertragung an alle %1 Empfänger abgeschlossen.</translation>
    </message>
    <message>
        <source>Sent to %1 of %2 recipients; Send again sends to the %3 that did not confirm.</source>
        <translation>An %1 von %2 Empfängern gesendet; Erneut senden sendet an die %3, die nicht bestätigt haben.</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
</context>
<context>
    <name>Trusted</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Fingerabdruck</translation>
    </message>
    <message>
        <source>Last address</source>
        <translation>Letzte Adresse</translation>
    </message>
    <message>
        <source>Always accept</source>
        <translation>Immer annehmen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>A trusted computer needs a name.</source>
        <translation>Ein vertrauenswürdiger Computer braucht einen Namen.</translation>
    </message>
    <message>
        <source>Another trusted computer is called %1.</source>
        <translation>Ein anderer vertrauenswürdiger Computer heißt bereits %1.</translation>
    </message>
</context>
</TS>
