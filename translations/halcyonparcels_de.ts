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
    <message>
        <source>Moves files and folders between two computers on one network. This is the
console form of Halcyonparcels: the same program, whose main window prints its
status line and progress here and its error messages on standard error.</source>
        <translation>Überträgt Dateien und Ordner zwischen zwei Computern in einem Netzwerk. Dies ist
die Konsolenform von Halcyonparcels: dasselbe Programm, dessen Hauptfenster hier
Statuszeile und Fortschritt ausgibt und seine Fehlermeldungen auf der
Standardfehlerausgabe.</translation>
    </message>
    <message>
        <source>Run &apos;%1 COMMAND --help&apos; for what a command does, &apos;%1 --version&apos; for the
version.</source>
        <translation>&apos;%1 BEFEHL --help&apos; zeigt, was ein Befehl tut,
&apos;%1 --version&apos; die Version.</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [ARGUMENTS]</source>
        <translation>Aufruf: %1 BEFEHL [ARGUMENTE]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3</source>
        <translation>Aufruf: %1 %2 %3</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>Option &apos;%1&apos; nimmt keinen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>Run &apos;%1 --help&apos; for its usage.</source>
        <translation>&apos;%1 --help&apos; zeigt den Aufruf.</translation>
    </message>
    <message>
        <source>no key pair for the secure link in %1; speaking the plain protocol only</source>
        <translation>kein Schlüsselpaar für die sichere Verbindung in %1; nur das einfache Protokoll wird gesprochen</translation>
    </message>
    <message>
        <source>Multicasts &quot;request&quot; (UDP group 239.123.126.129, port 2904) on every network
adapter and listens on TCP port 2904 for the address announcements with which
running copies of the program answer, for 3 seconds or the SECONDS given
(1 to 3600). Each peer&apos;s address is printed on standard output as soon as its
answer arrives, one address a line and each address once, also when a copy
answers on several adapters.

A copy that hears the request puts this computer&apos;s address into its recipient
field, as for the desktop program&apos;s Request IP.

The exit status is 0 once the wait is over, also when no copy answered; then
&quot;No peers answered.&quot; is written to standard error. It is 1 when TCP port 2904
cannot be listened on (a copy of the program, or &apos;receive&apos;, runs on this
computer and takes the answers itself) or when no network adapter has an
address to ask on. Discovery prints its failures on standard output.
</source>
        <translation>Sendet „request“ per Multicast (UDP-Gruppe 239.123.126.129, Port 2904) auf jedem
Netzwerkadapter und wartet auf TCP-Port 2904 auf die Adressansagen, mit denen
laufende Kopien des Programms antworten, 3 Sekunden lang oder die angegebenen
SECONDS (1 bis 3600). Die Adresse jeder Gegenstelle wird auf der Standardausgabe
ausgegeben, sobald ihre Antwort eintrifft, eine Adresse je Zeile und jede Adresse
einmal, auch wenn eine Kopie auf mehreren Adaptern antwortet.

Eine Kopie, die die Anfrage hört, trägt die Adresse dieses Computers in ihr
Empfängerfeld ein, wie bei „IP anfordern“ im Desktop-Programm.

Der Exit-Status ist 0, sobald die Wartezeit um ist, auch wenn keine Kopie
geantwortet hat; dann steht „Keine Gegenstelle hat geantwortet.“ auf der
Standardfehlerausgabe. Er ist 1, wenn auf TCP-Port 2904 nicht gelauscht werden
kann (eine Kopie des Programms oder &apos;receive&apos; läuft auf diesem Computer und nimmt
die Antworten selbst an) oder wenn kein Netzwerkadapter eine Adresse zum Fragen
hat. Die Suche gibt ihre Fehler auf der Standardausgabe aus.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--wait takes a whole number of seconds, 1 to 3600</source>
        <translation>--wait nimmt eine ganze Zahl von Sekunden, 1 bis 3600</translation>
    </message>
    <message>
        <source>no network adapter has an address to ask on</source>
        <translation>kein Netzwerkadapter hat eine Adresse, über die gefragt werden kann</translation>
    </message>
    <message>
        <source>cannot listen on TCP port 2904 for the answers; is a copy of the program running on this computer?</source>
        <translation>auf TCP-Port 2904 kann nicht auf die Antworten gewartet werden; läuft eine Kopie des Programms auf diesem Computer?</translation>
    </message>
    <message>
        <source>No peers answered.</source>
        <translation>Keine Gegenstelle hat geantwortet.</translation>
    </message>
    <message>
        <source>List the peers on the network that answer a request.</source>
        <translation>Die Gegenstellen im Netzwerk auflisten, die auf eine Anfrage antworten.</translation>
    </message>
    <message>
        <source>Lists the transfers that this user&apos;s copies of the program sent and received
(the desktop program and the console program alike), newest first, one a line:
when it began (local time), sent or received, the peer, what went over, how it
ended and why, and for a received transfer the folder it was stored in.

The record is the SQLite database history.sqlite in $XDG_STATE_HOME/Halcyonparcels
(by default ~/.local/state/Halcyonparcels); it keeps the newest 10,000 transfers.
A transfer is written when it ends, so one that a crash breaks off is missing.

Options:
  --json  one JSON array of objects instead: id, started (milliseconds since
          1970, UTC), duration_ms, direction (&quot;sent&quot; or &quot;received&quot;), peer,
          peer_name (null until the peer is paired), files, folders, bytes (-1
          where unknown), outcome (&quot;complete&quot;, &quot;partial&quot;, &quot;failed&quot;,
          &quot;cancelled&quot;), reason, stored, conflict and selection (the paths sent)

The exit status is 0, or 1 when the record cannot be opened.
</source>
        <translation>Listet die Übertragungen, die die Kopien des Programms dieses Benutzers gesendet
und empfangen haben (Desktop- und Konsolenprogramm gleichermaßen), die neueste
zuerst, eine je Zeile: wann sie begann (Ortszeit), gesendet oder empfangen, die
Gegenstelle, was übertragen wurde, wie und warum sie endete, und bei einer
empfangenen Übertragung der Ordner, in dem sie gespeichert wurde.

Der Verlauf ist die SQLite-Datenbank history.sqlite in
$XDG_STATE_HOME/Halcyonparcels (standardmäßig ~/.local/state/Halcyonparcels);
sie behält die neuesten 10.000 Übertragungen. Eine Übertragung wird geschrieben,
wenn sie endet; eine, die ein Absturz abbricht, fehlt daher.

Optionen:
  --json  stattdessen ein JSON-Array von Objekten: id, started (Millisekunden
          seit 1970, UTC), duration_ms, direction (&quot;sent&quot; oder &quot;received&quot;),
          peer, peer_name (null, bis die Gegenstelle gekoppelt ist), files,
          folders, bytes (-1, wo unbekannt), outcome (&quot;complete&quot;, &quot;partial&quot;,
          &quot;failed&quot;, &quot;cancelled&quot;), reason, stored, conflict und selection (die
          gesendeten Pfade)

Der Exit-Status ist 0, oder 1, wenn sich der Verlauf nicht öffnen lässt.
</translation>
    </message>
    <message>
        <source>takes no operands</source>
        <translation>nimmt keine Operanden</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>List the transfers sent and received, newest first.</source>
        <translation>Die gesendeten und empfangenen Übertragungen auflisten, die neueste zuerst.</translation>
    </message>
    <message>
        <source>Connects to the copy of the program at ADDRESS (its desktop window, or
&quot;halcyonparcels-cli receive&quot; on a terminal) and pairs with it: both
computers show the same six-digit code, derived from both certificates. When
the codes match, answer y here and confirm on the other computer too; it is
then kept as a trusted computer under the name it gives itself (or NAME).
A trusted computer is recognised by its certificate: one that later shows
another certificate, or answers without encryption, is refused until it is
unpaired.

Options:
  --name NAME  keep the peer under NAME
</source>
        <translation>Verbindet sich mit der Kopie des Programms unter ADDRESS (ihrem Desktop-Fenster
oder „halcyonparcels-cli receive“ in einem Terminal) und koppelt sich mit ihr:
beide Computer zeigen denselben sechsstelligen Code, abgeleitet aus beiden
Zertifikaten. Stimmen die Codes überein, hier mit y antworten und auch auf dem
anderen Computer bestätigen; er wird dann als vertrauenswürdiger Computer unter
dem Namen behalten, den er sich selbst gibt (oder NAME).
Ein vertrauenswürdiger Computer wird an seinem Zertifikat erkannt: einer, der
später ein anderes Zertifikat zeigt oder ohne Verschlüsselung antwortet, wird
abgelehnt, bis die Kopplung aufgehoben ist.

Optionen:
  --name NAME  die Gegenstelle unter NAME behalten
</translation>
    </message>
    <message>
        <source>Lists the trusted computers: name, the start of the certificate&apos;s fingerprint,
the addresses it was last seen at, and &quot;always accept&quot; when its transfers skip
the question before receiving.
</source>
        <translation>Listet die vertrauenswürdigen Computer: Name, der Anfang des Fingerabdrucks des
Zertifikats, die Adressen, unter denen er zuletzt gesehen wurde, und „immer
annehmen“, wenn seine Übertragungen die Frage vor dem Empfang überspringen.
</translation>
    </message>
    <message>
        <source>Forgets the trusted computer NAME; its certificate is no longer expected, and
it may be paired again.
</source>
        <translation>Vergisst den vertrauenswürdigen Computer NAME; sein Zertifikat wird nicht mehr
erwartet, und er kann erneut gekoppelt werden.
</translation>
    </message>
    <message>
        <source>give one ADDRESS</source>
        <translation>eine ADDRESS angeben</translation>
    </message>
    <message>
        <source>give one NAME</source>
        <translation>einen NAME angeben</translation>
    </message>
    <message>
        <source>no trusted computer named &apos;%1&apos;</source>
        <translation>kein vertrauenswürdiger Computer namens &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Pair with the copy at ADDRESS by a code both computers show.</source>
        <translation>Mit der Kopie unter ADDRESS über einen Code koppeln, den beide Computer zeigen.</translation>
    </message>
    <message>
        <source>List the trusted (paired) computers.</source>
        <translation>Die vertrauenswürdigen (gekoppelten) Computer auflisten.</translation>
    </message>
    <message>
        <source>Forget the trusted computer NAME.</source>
        <translation>Den vertrauenswürdigen Computer NAME vergessen.</translation>
    </message>
    <message>
        <source>Listens on TCP port 2904 on every local address until Ctrl-C and stores each
transfer that a peer sends below DIR: its folders are created, a file of the same
name is replaced by a complete one only, and what arrived of a file cut short
is kept as NAME.part beside it.
One transfer is received at a time; a connection that arrives meanwhile is
closed.

Peers find this computer as they find the desktop program. Once the server
listens, the line &quot;Your IP: ADDRESS&quot; shows this computer&apos;s own address: that of
its wireless network adapter, else that of the adapter of the default route,
else that of the first adapter that is up (&quot;Your IP: none&quot; when no adapter has
an address). Then &quot;notify&quot; is multicast (UDP group 239.123.126.129, port 2904) on
every network adapter. A peer that hears it, or that sends &quot;notify&quot; or
&quot;request&quot; itself, gets an address announcement with the own address; an
announcement from a peer is shown as &quot;Recepient IP received&quot;. Discovery prints
its failures on standard output; the wireless adapter test&apos;s log lines are
printed there too with -v.

The status line is printed each time it changes; while a transfer arrives a
progress bar follows it on a terminal, and when the output is not a terminal
the progress is printed as a line at every tenth. When a transfer has ended, one
line tells its peer and outcome: &quot;Transfer from 10.0.0.5: complete&quot; on
standard output, or, on standard error, &quot;not complete&quot; or &quot;refused&quot; with the
reason. Statuses that say something was not done (&quot;Some files may not
received.&quot;) and error messages go to standard error as well.

Options:
  --store DIR  store the transfers below DIR
  --on-conflict replace|keep-both
               what a whole file does when its name is taken: replace what
               holds it, or go beside it as &quot;NAME (1).EXT&quot;, &quot;NAME (2).EXT&quot;, ...
  --once       end after the first transfer, with its outcome as exit status
  -q           no progress bar or progress lines
  -v           also print the wireless adapter test&apos;s diagnostic lines
  --trusted-only  take transfers only from paired computers over the secure link

Between two copies of the program transfers go over the secure link (TLS 1.3,
each copy with its own certificate); other peers are served with the plain
protocol unless --trusted-only is given. A paired computer that sends without
encryption, or with another certificate, is refused. When standard input is a
terminal, a pairing request (&quot;halcyonparcels-cli pair&quot; on the other computer)
shows its code and waits for y; otherwise it is refused.

When port 2904 is taken (&quot;Error!: Error bind 98 (Address already in use)&quot;), a
line after &quot;Cannot start server&quot; names what usually holds it: another copy of
the program, or the user service halcyonparcels-receive.

Without --on-conflict, the desktop program&apos;s setting decides, read at each
transfer: names are kept both when &quot;KeepBothNames&quot; is on in its settings
file, else replaced. A transfer larger than the store folder&apos;s free room is
refused before anything is stored: &quot;Not enough room in the store folder
(needs SIZE, SIZE free)&quot;.

Ctrl-C (or SIGTERM) ends the program with exit status 0, also in the middle of a
transfer, whose partly received file then stays as NAME.part. With --once the
exit status is 0 when that transfer was complete, 1 when it was not, and 130
after Ctrl-C.

DIR must be an existing directory. It serves this run only; the desktop
program&apos;s store directory setting is left as it is. Without --store, transfers
go to the folder Halcyonparcels in the download directory (XDG_DOWNLOAD_DIR in
$XDG_CONFIG_HOME/user-dirs.dirs, else ~/Downloads), which is created when it is
missing; its path is printed first, as &quot;Store: DIR&quot;.
</source>
        <translation>Lauscht bis Strg+C auf TCP-Port 2904 an jeder lokalen Adresse und speichert jede
Übertragung, die eine Gegenstelle sendet, unterhalb von DIR: ihre Ordner werden
angelegt, eine Datei gleichen Namens wird nur durch eine vollständige ersetzt,
und was von einer abgebrochenen Datei ankam, bleibt als NAME.part daneben.
Es wird jeweils eine Übertragung empfangen; eine Verbindung, die währenddessen
eintrifft, wird geschlossen.

Gegenstellen finden diesen Computer, wie sie das Desktop-Programm finden. Sobald
der Server lauscht, zeigt die Zeile „Ihre IP: ADRESSE“ die eigene Adresse dieses
Computers: die seines WLAN-Adapters, sonst die des Adapters der Standardroute,
sonst die des ersten aktiven Adapters („Ihre IP: keine“, wenn kein Adapter eine
Adresse hat). Dann wird „notify“ per Multicast (UDP-Gruppe 239.123.126.129,
Port 2904) auf jedem Netzwerkadapter gesendet. Eine Gegenstelle, die es hört
oder selbst „notify“ oder „request“ sendet, erhält eine Adressansage mit der
eigenen Adresse; eine Ansage einer Gegenstelle wird als „Empfänger-IP erhalten“
angezeigt. Die Suche gibt ihre Fehler auf der Standardausgabe aus; die
Protokollzeilen des WLAN-Adaptertests mit -v ebenfalls.

Die Statuszeile wird bei jeder Änderung ausgegeben; während eine Übertragung
ankommt, folgt ihr in einem Terminal ein Fortschrittsbalken, und wenn die Ausgabe
kein Terminal ist, wird der Fortschritt bei jedem Zehntel als Zeile ausgegeben.
Wenn eine Übertragung endet, nennt eine Zeile ihre Gegenstelle und ihr Ergebnis:
„Übertragung von 10.0.0.5: vollständig“ auf der Standardausgabe, oder auf der
Standardfehlerausgabe „unvollständig“ oder „abgelehnt“ mit dem Grund. Statusmeldungen,
die sagen, dass etwas nicht geschah („Einige Dateien wurden möglicherweise nicht
empfangen.“), und Fehlermeldungen gehen ebenfalls auf die Standardfehlerausgabe.

Optionen:
  --store DIR  die Übertragungen unterhalb von DIR speichern
  --on-conflict replace|keep-both
               was eine ganze Datei tut, wenn ihr Name vergeben ist: die Datei
               ersetzen, die ihn trägt, oder sich als „NAME (1).EXT“,
               „NAME (2).EXT“, ... daneben legen
  --once       nach der ersten Übertragung enden, mit ihrem Ergebnis als
               Exit-Status
  -q           kein Fortschrittsbalken und keine Fortschrittszeilen
  -v           auch die Diagnosezeilen des WLAN-Adaptertests ausgeben
  --trusted-only  Übertragungen nur von gekoppelten Computern über die sichere
               Verbindung annehmen

Zwischen zwei Kopien des Programms laufen Übertragungen über die sichere
Verbindung (TLS 1.3, jede Kopie mit eigenem Zertifikat); andere Gegenstellen
werden mit dem einfachen Protokoll bedient, außer mit --trusted-only. Ein
gekoppelter Computer, der ohne Verschlüsselung oder mit einem anderen Zertifikat
sendet, wird abgelehnt. Ist die Standardeingabe ein Terminal, zeigt eine
Kopplungsanfrage („halcyonparcels-cli pair“ auf dem anderen Computer) ihren Code
und wartet auf y; sonst wird sie abgelehnt.

Ist Port 2904 belegt („Fehler!: Fehler beim Binden 98 (Die Adresse wird bereits
verwendet)“), nennt
eine Zeile nach „Server lässt sich nicht starten“, was ihn meist belegt: eine
andere Kopie des Programms oder der Benutzerdienst halcyonparcels-receive.

Ohne --on-conflict entscheidet die Einstellung des Desktop-Programms, bei jeder
Übertragung gelesen: Namen werden beide behalten, wenn „KeepBothNames“ in seiner
Einstellungsdatei eingeschaltet ist, sonst ersetzt. Eine Übertragung, die größer
ist als der freie Platz des Speicherordners, wird abgelehnt, bevor etwas
gespeichert wird: „Nicht genug Platz im Speicherordner (benötigt GRÖSSE,
GRÖSSE frei)“.

Strg+C (oder SIGTERM) beendet das Programm mit Exit-Status 0, auch mitten in einer
Übertragung, deren teilweise empfangene Datei dann als NAME.part bleibt. Mit
--once ist der Exit-Status 0, wenn diese Übertragung vollständig war, 1, wenn
nicht, und 130 nach Strg+C.

DIR muss ein vorhandenes Verzeichnis sein. Es gilt nur für diesen Lauf; die
Einstellung des Speicherverzeichnisses im Desktop-Programm bleibt, wie sie ist.
Ohne --store gehen Übertragungen in den Ordner Halcyonparcels im
Download-Verzeichnis (XDG_DOWNLOAD_DIR in $XDG_CONFIG_HOME/user-dirs.dirs, sonst
~/Downloads), der angelegt wird, wenn er fehlt; sein Pfad wird zuerst ausgegeben,
als „Speicherort: DIR“.
</translation>
    </message>
    <message>
        <source>Another copy of the program may be receiving on this port already: a desktop
window, another &quot;halcyonparcels-cli receive&quot;, or the user service (see
&quot;systemctl --user status halcyonparcels-receive&quot;).</source>
        <translation>Möglicherweise empfängt schon eine andere Kopie des Programms auf diesem Port:
ein Desktop-Fenster, ein weiteres „halcyonparcels-cli receive“ oder der
Benutzerdienst (siehe „systemctl --user status halcyonparcels-receive“).</translation>
    </message>
    <message>
        <source>cannot resolve &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; lässt sich nicht auflösen: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a directory</source>
        <translation>&apos;%1&apos; ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid name in this locale&apos;s encoding</source>
        <translation>&apos;%1&apos; ist kein gültiger Name in der Zeichenkodierung dieser Locale</translation>
    </message>
    <message>
        <source>the path of &apos;%1&apos; is longer than 259 characters</source>
        <translation>der Pfad von &apos;%1&apos; ist länger als 259 Zeichen</translation>
    </message>
    <message>
        <source>--on-conflict takes replace or keep-both, not &apos;%1&apos;</source>
        <translation>--on-conflict nimmt replace oder keep-both, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create the store folder &apos;%1&apos;</source>
        <translation>der Speicherordner &apos;%1&apos; lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>Store: %1</source>
        <translation>Speicherort: %1</translation>
    </message>
    <message>
        <source>Pairing request from %1 (%2).</source>
        <translation>Kopplungsanfrage von %1 (%2).</translation>
    </message>
    <message>
        <source>Your IP: %1</source>
        <translation>Ihre IP: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Receive transfers into DIR until Ctrl-C.</source>
        <translation>Übertragungen bis Strg+C in DIR empfangen.</translation>
    </message>
    <message>
        <source>Sends the files and folders to the copy of the program that listens on TCP port
2904 at ADDRESS, a dotted IPv4 address or a host name. A folder is sent with
everything in it; the receiver recreates it, with its empty folders, below its
store directory. A file given by itself goes straight into the store directory.
A host name longer than the recipient field&apos;s 15 characters is looked up first
and its address used.

With --to given more than once, the same files go to every ADDRESS at once, one
connection each. Every line of a send then begins with its recipient
(&quot;10.0.0.5: Sending&quot;, &quot;10.0.0.5: Error!: Connect error 111 (Connection
refused)&quot;), each recipient gets a summary line of its own (&quot;10.0.0.5: Sent 3
files, 12.4 MB in 0.8 s (15.5 MB/s)&quot;), and the one progress bar, or progress
line, shows all of them together: the part of all the bytes to send that went
out, a send that has ended counting as whole. An address given twice is sent to
once.

Each ADDRESS is looked up before anything is sent: when one is neither four
dotted decimal numbers nor a host name that resolves, nothing is sent to anyone:
the send ends at once with &quot;Error!: Invalid address ADDRESS (reason)&quot; on
standard error, such as &quot;(not four dotted decimal numbers)&quot; for 10.77.1 or
&quot;(name not found)&quot;.

Names that the transfer protocol cannot carry are left out: a name holding a
line feed, a carriage return or &quot;\&quot;, and a name or folder path longer than 260
bytes in UTF-8 (a folder with everything in it). So are FIFOs, devices and
sockets, folders that cannot be listed, and a file that would make the total
size pass 2^63 - 1 bytes. Each is named on standard error with the reason, and
the send then ends with &quot;Some files may not sent.&quot;.

The status line is printed each time it changes; while the data go out a
progress bar with the speed follows it on a terminal, and when the output is not
a terminal the progress is printed as a line at every tenth. A summary line
ends the send (&quot;Sent 3 files, 12.4 MB in 0.8 s (15.5 MB/s)&quot;). Statuses that say
something was not done (&quot;Some files may not sent.&quot;, &quot;Canceled.&quot;), the paths
left out, error messages and the summary of a send that was not complete go to
standard error; everything else to standard output. A failure is printed once:
&quot;Error!: Connect error 111 (Connection refused)&quot; on standard error, not also as a
status line.

Options:
  --to ADDRESS  the receiving computer (required; again for more recipients)
  --retry N     send again, up to N times and 2 s after each round, to each
                recipient that did not confirm (the whole selection; a plain
                peer confirms no single file)
  -q            no progress bar or progress lines
  -v            also print the wireless adapter test&apos;s diagnostic lines

Ctrl-C stops the send as the Stop command does (&quot;Canceled.&quot;); a second Ctrl-C
ends the program at once.

The exit status is 0 after &quot;Transfer complete.&quot;, 130 after Ctrl-C, and 1 when
the send failed or was not complete (&quot;Some files may not sent.&quot;). With several
recipients it is 0 only when every one of them confirmed the whole transfer;
Ctrl-C stops every send. With --retry N the status is 0 when every recipient
confirmed in one of the rounds; a send whose files cannot be sent as they are
(names left out) does not go again.

Every send is recorded in the history (halcyonparcels-cli history).
</source>
        <translation>Sendet die Dateien und Ordner an die Kopie des Programms, die auf TCP-Port 2904
unter ADDRESS lauscht, einer IPv4-Adresse in Punktschreibweise oder einem
Hostnamen. Ein Ordner wird mit allem darin gesendet; der Empfänger legt ihn mit
seinen leeren Ordnern unterhalb seines Speicherverzeichnisses neu an. Eine einzeln
angegebene Datei kommt direkt in das Speicherverzeichnis. Ein Hostname, der
länger ist als die 15 Zeichen des Empfängerfelds, wird zuerst nachgeschlagen und
seine Adresse verwendet.

Wird --to mehrmals angegeben, gehen dieselben Dateien zugleich an jede ADDRESS,
über je eine Verbindung. Jede Zeile eines Sendevorgangs beginnt dann mit ihrem
Empfänger („10.0.0.5: Sende“, „10.0.0.5: Fehler!: Verbindungsfehler 111 (Verbindung
verweigert)“), jeder Empfänger erhält eine eigene Zusammenfassungszeile, und der eine
Fortschrittsbalken bzw. die Fortschrittszeile zeigt alle zusammen: den Anteil
aller zu sendenden Bytes, der hinausging, wobei ein beendeter Sendevorgang als
ganz zählt. An eine zweimal angegebene Adresse wird einmal gesendet.

Jede ADDRESS wird nachgeschlagen, bevor etwas gesendet wird: ist eine weder vier
durch Punkte getrennte Dezimalzahlen noch ein auflösbarer Hostname, wird an
niemanden etwas gesendet: der Sendevorgang endet sofort mit „Fehler!: Ungültige
Adresse ADDRESS (Grund)“ auf der Standardfehlerausgabe, etwa „(nicht vier durch
Punkte getrennte Dezimalzahlen)“ für 10.77.1 oder „(Name nicht gefunden)“.

Namen, die das Übertragungsprotokoll nicht tragen kann, werden ausgelassen: ein
Name mit Zeilenvorschub, Wagenrücklauf oder „\“ und ein Name oder Ordnerpfad, der
in UTF-8 länger als 260 Bytes ist (ein Ordner mit allem darin). Ebenso FIFOs,
Geräte und Sockets, Ordner, die sich nicht auflisten lassen, und eine Datei, mit
der die Gesamtgröße 2^63 - 1 Bytes überschritte. Jedes wird mit dem Grund auf der
Standardfehlerausgabe genannt, und der Sendevorgang endet dann mit „Einige Dateien
wurden möglicherweise nicht gesendet.“.

Die Statuszeile wird bei jeder Änderung ausgegeben; während die Daten hinausgehen,
folgt ihr in einem Terminal ein Fortschrittsbalken mit der Geschwindigkeit, und
wenn die Ausgabe kein Terminal ist, wird der Fortschritt bei jedem Zehntel als
Zeile ausgegeben. Eine Zusammenfassungszeile beendet den Sendevorgang.
Statusmeldungen, die sagen, dass etwas nicht geschah („Einige Dateien wurden
möglicherweise nicht gesendet.“, „Abgebrochen.“), die ausgelassenen Pfade,
Fehlermeldungen und die Zusammenfassung eines unvollständigen Sendevorgangs gehen
auf die Standardfehlerausgabe, alles andere auf die Standardausgabe. Ein Fehler
wird einmal ausgegeben: „Fehler!: Verbindungsfehler 111 (Verbindung verweigert)“ auf der
Standardfehlerausgabe, nicht auch als Statuszeile.

Optionen:
  --to ADDRESS  der empfangende Computer (nötig; erneut für weitere Empfänger)
  --retry N     erneut senden, bis zu N-mal und 2 s nach jeder Runde, an jeden
                Empfänger, der nicht bestätigt hat (die ganze Auswahl; eine
                einfache Gegenstelle bestätigt keine einzelne Datei)
  -q            kein Fortschrittsbalken und keine Fortschrittszeilen
  -v            auch die Diagnosezeilen des WLAN-Adaptertests ausgeben

Strg+C hält den Sendevorgang an wie der Befehl Anhalten („Abgebrochen.“); ein
zweites Strg+C beendet das Programm sofort.

Der Exit-Status ist 0 nach „Übertragung abgeschlossen.“, 130 nach Strg+C und 1,
wenn der Sendevorgang fehlschlug oder unvollständig war („Einige Dateien wurden
möglicherweise nicht gesendet.“). Bei mehreren Empfängern ist er nur 0, wenn
jeder von ihnen die ganze Übertragung bestätigt hat; Strg+C hält jeden
Sendevorgang an. Mit --retry N ist der Status 0, wenn jeder Empfänger in einer
der Runden bestätigt hat; ein Sendevorgang, dessen Dateien sich so, wie sie sind,
nicht senden lassen (ausgelassene Namen), geht nicht erneut.

Jeder Sendevorgang wird im Verlauf festgehalten (halcyonparcels-cli history).
</translation>
    </message>
    <message>
        <source>Not sent: %1: %2</source>
        <translation>Nicht gesendet: %1: %2</translation>
    </message>
    <message>
        <source>Not stored by the peer: %1</source>
        <translation>Von der Gegenstelle nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>--to ADDRESS is required</source>
        <translation>--to ADDRESS ist nötig</translation>
    </message>
    <message>
        <source>--retry takes a number of times from 0 to 999</source>
        <translation>--retry nimmt eine Anzahl von 0 bis 999</translation>
    </message>
    <message>
        <source>nothing to send: give one or more paths</source>
        <translation>nichts zu senden: einen oder mehrere Pfade angeben</translation>
    </message>
    <message>
        <source>cannot send &apos;%1&apos;: no such file or directory</source>
        <translation>&apos;%1&apos; lässt sich nicht senden: Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Send files and folders to the peer at ADDRESS.</source>
        <translation>Dateien und Ordner an die Gegenstelle unter ADDRESS senden.</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>vollständig</translation>
    </message>
    <message>
        <source>partial</source>
        <translation>teilweise</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>Sent %1 file, %2 in %3 (%4/s)</source>
        <translation>%1 Datei gesendet, %2 in %3 (%4/s)</translation>
    </message>
    <message>
        <source>Sent %1 files, %2 in %3 (%4/s)</source>
        <translation>%1 Dateien gesendet, %2 in %3 (%4/s)</translation>
    </message>
    <message>
        <source>Sent %1 of %2 file, %3 in %4 (%5/s)</source>
        <translation>%1 von %2 Datei gesendet, %3 in %4 (%5/s)</translation>
    </message>
    <message>
        <source>Sent %1 of %2 files, %3 in %4 (%5/s)</source>
        <translation>%1 von %2 Dateien gesendet, %3 in %4 (%5/s)</translation>
    </message>
    <message>
        <source>, %1 left out</source>
        <translation>, %1 ausgelassen</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: halcyonparcels [OPTION...] [FILE...]

Moves files and folders between two computers on one network. Each FILE (a file
or a folder) starts out selected for sending.

Options:
  -h, --help  show this help and exit
  --version   show the version and exit
  --          end of the options: every argument after it is a FILE

Qt&apos;s own options, such as -platform NAME, are taken as well.

Only one copy runs per user. When one already runs, it comes to the front and
adds the FILEs of the new start to its selection.

halcyonparcels-cli is the console form of the program.
</source>
        <translation>Aufruf: halcyonparcels [OPTION...] [DATEI...]

Überträgt Dateien und Ordner zwischen zwei Computern in einem Netzwerk. Jede
DATEI (eine Datei oder ein Ordner) ist zu Beginn zum Senden ausgewählt.

Optionen:
  -h, --help  diese Hilfe zeigen und beenden
  --version   die Version zeigen und beenden
  --          Ende der Optionen: jedes Argument danach ist eine DATEI

Qts eigene Optionen, etwa -platform NAME, werden ebenfalls angenommen.

Pro Benutzer läuft nur eine Kopie. Läuft schon eine, kommt sie nach vorn und
nimmt die DATEIen des neuen Starts in ihre Auswahl auf.

halcyonparcels-cli ist die Konsolenform des Programms.
</translation>
    </message>
    <message>
        <source>no display (neither DISPLAY nor WAYLAND_DISPLAY is set).
Use halcyonparcels-cli on a console, or run it under xvfb-run.</source>
        <translation>keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).
Verwenden Sie halcyonparcels-cli auf einer Konsole, oder starten Sie es unter xvfb-run.</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Socket error (%d) on %s</source>
        <translation>Socket-Fehler (%d) auf %s</translation>
    </message>
    <message>
        <source>Reuse address error (%d) on %s</source>
        <translation>Fehler beim Wiederverwenden der Adresse (%d) auf %s</translation>
    </message>
    <message>
        <source>Bind error (%d) on %s</source>
        <translation>Bind-Fehler (%d) auf %s</translation>
    </message>
    <message>
        <source>Add membership error (%d) on %s</source>
        <translation>Fehler beim Beitritt zur Multicast-Gruppe (%d) auf %s</translation>
    </message>
    <message>
        <source>Multicast error (%d) on %s</source>
        <translation>Multicast-Fehler (%d) auf %s</translation>
    </message>
    <message>
        <source>GetAdaptersInfo failed with error: %d
</source>
        <translation>GetAdaptersInfo schlug fehl mit Fehler: %d
</translation>
    </message>
    <message>
        <source>Sending error (%d) on %s</source>
        <translation>Sendefehler (%d) auf %s</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>name not found</source>
        <translation>Name nicht gefunden</translation>
    </message>
    <message>
        <source>temporary failure in name resolution</source>
        <translation>vorübergehender Fehler bei der Namensauflösung</translation>
    </message>
    <message>
        <source>system error in name resolution</source>
        <translation>Systemfehler bei der Namensauflösung</translation>
    </message>
    <message>
        <source>name resolution failed</source>
        <translation>Namensauflösung fehlgeschlagen</translation>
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
    <message>
        <source>no folder is set</source>
        <translation>kein Ordner ist festgelegt</translation>
    </message>
    <message>
        <source>no file manager to show it in</source>
        <translation>kein Dateimanager, der ihn zeigen könnte</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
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
    <message>
        <source>Secure link</source>
        <translation>Sichere Verbindung</translation>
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
    <message>
        <source>&apos;%1&apos; does not exist; it is not selected</source>
        <translation>&apos;%1&apos; existiert nicht; es ist nicht ausgewählt</translation>
    </message>
    <message>
        <source>the path of &apos;%1&apos; is longer than 259 bytes; it is not selected</source>
        <translation>der Pfad von &apos;%1&apos; ist länger als 259 Bytes; er ist nicht ausgewählt</translation>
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
    <message>
        <source>its name holds a line feed or carriage return, which the transfer protocol cannot carry</source>
        <translation>sein Name enthält einen Zeilenvorschub oder Wagenrücklauf, den das Übertragungsprotokoll nicht tragen kann</translation>
    </message>
    <message>
        <source>its name holds &quot;\&quot;, which the transfer protocol reads as a folder separator</source>
        <translation>sein Name enthält „\“, was das Übertragungsprotokoll als Ordnertrenner liest</translation>
    </message>
    <message>
        <source>its name is longer than the 260 bytes the transfer protocol carries</source>
        <translation>sein Name ist länger als die 260 Bytes, die das Übertragungsprotokoll trägt</translation>
    </message>
    <message>
        <source>its folder path is longer than the 260 bytes the transfer protocol carries</source>
        <translation>sein Ordnerpfad ist länger als die 260 Bytes, die das Übertragungsprotokoll trägt</translation>
    </message>
    <message>
        <source>not a regular file (a FIFO, device or socket)</source>
        <translation>keine reguläre Datei (ein FIFO, Gerät oder Socket)</translation>
    </message>
    <message>
        <source>the folder cannot be listed</source>
        <translation>der Ordner lässt sich nicht auflisten</translation>
    </message>
    <message>
        <source>the total size of the send would pass 2^63 - 1 bytes</source>
        <translation>die Gesamtgröße des Sendevorgangs überschritte 2^63 - 1 Bytes</translation>
    </message>
    <message>
        <source>a link to a folder, which a send does not follow</source>
        <translation>ein Link auf einen Ordner, dem ein Sendevorgang nicht folgt</translation>
    </message>
    <message>
        <source>another entry has the same name</source>
        <translation>ein anderer Eintrag hat denselben Namen</translation>
    </message>
    <message>
        <source>it could not be read when its turn came</source>
        <translation>sie ließ sich nicht lesen, als sie an der Reihe war</translation>
    </message>
    <message>
        <source>Invalid address %1 (%2)</source>
        <translation>Ungültige Adresse %1 (%2)</translation>
    </message>
    <message>
        <source>Connect error %1 (%2)</source>
        <translation>Verbindungsfehler %1 (%2)</translation>
    </message>
    <message>
        <source>not four dotted decimal numbers</source>
        <translation>nicht vier durch Punkte getrennte Dezimalzahlen</translation>
    </message>
    <message>
        <source>Error listen %1 (%2)</source>
        <translation>Fehler beim Lauschen %1 (%2)</translation>
    </message>
    <message>
        <source>Error bind %1 (%2)</source>
        <translation>Fehler beim Binden %1 (%2)</translation>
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
