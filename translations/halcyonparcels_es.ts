<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Console</name>
    <message>
        <source>Progress: %1%</source>
        <translation>Progreso: %1 %</translation>
    </message>
    <message>
        <source>a file vanished, could not be read or could not be stored</source>
        <translation>un archivo desapareció, no se pudo leer o no se pudo guardar</translation>
    </message>
    <message>
        <source>a file changed its size while it went out</source>
        <translation>un archivo cambió de tamaño mientras se enviaba</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>se perdió la conexión</translation>
    </message>
    <message>
        <source>fewer bytes went over than announced</source>
        <translation>se transfirieron menos bytes de los anunciados</translation>
    </message>
    <message>
        <source>the receiver did not confirm that it stored everything</source>
        <translation>el receptor no confirmó que lo guardó todo</translation>
    </message>
    <message>
        <source>the peer stopped answering</source>
        <translation>el otro equipo dejó de responder</translation>
    </message>
    <message>
        <source>the sender sent more than the size that was accepted</source>
        <translation>el remitente envió más que el tamaño aceptado</translation>
    </message>
    <message>
        <source>files or folders were left out</source>
        <translation>se omitieron archivos o carpetas</translation>
    </message>
    <message>
        <source>another send is running</source>
        <translation>hay otro envío en curso</translation>
    </message>
    <message>
        <source>nothing to send</source>
        <translation>nada que enviar</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>sin conexión</translation>
    </message>
    <message>
        <source>another transfer was being received</source>
        <translation>se estaba recibiendo otra transferencia</translation>
    </message>
    <message>
        <source>no store directory</source>
        <translation>no hay carpeta de almacenamiento</translation>
    </message>
    <message>
        <source>the sender speaks another version of the protocol</source>
        <translation>el remitente usa otra versión del protocolo</translation>
    </message>
    <message>
        <source>not accepted (AskBeforeReceiving is on, and nobody here can answer)</source>
        <translation>no aceptado (AskBeforeReceiving está activado y aquí nadie puede responder)</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Transfer from %1: complete</source>
        <translation>Transferencia desde %1: completa</translation>
    </message>
    <message>
        <source>Transfer from %1: not complete (%2)</source>
        <translation>Transferencia desde %1: incompleta (%2)</translation>
    </message>
    <message>
        <source>Transfer from %1: refused (%2)</source>
        <translation>Transferencia desde %1: rechazada (%2)</translation>
    </message>
    <message>
        <source>Transfer from %1: stopped</source>
        <translation>Transferencia desde %1: detenida</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>sin cifrar</translation>
    </message>
    <message>
        <source>secure, with %1</source>
        <translation>seguro, con %1</translation>
    </message>
    <message>
        <source>secure</source>
        <translation>seguro</translation>
    </message>
    <message>
        <source>Pairing request from %1 (%2) refused: nobody here can confirm its code</source>
        <translation>Solicitud de emparejamiento de %1 (%2) rechazada: nadie aquí puede confirmar su código</translation>
    </message>
    <message>
        <source>sent to %1</source>
        <translation>enviado a %1</translation>
    </message>
    <message>
        <source>received from %1</source>
        <translation>recibido de %1</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 archivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 archivos</translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 carpeta</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 carpetas</translation>
    </message>
    <message>
        <source>, into %1</source>
        <translation>, en %1</translation>
    </message>
    <message>
        <source>No transfers recorded.</source>
        <translation>No hay transferencias registradas.</translation>
    </message>
    <message>
        <source>Pairing with %1 (%2).</source>
        <translation>Emparejando con %1 (%2).</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Código: %1</translation>
    </message>
    <message>
        <source>Does the other computer show the same code? [y/N]</source>
        <translation>¿Muestra el otro equipo el mismo código? [y/N]</translation>
    </message>
    <message>
        <source>This computer: %1</source>
        <translation>Este equipo: %1</translation>
    </message>
    <message>
        <source>Paired with %1.</source>
        <translation>Emparejado con %1.</translation>
    </message>
    <message>
        <source>Not paired.</source>
        <translation>No emparejado.</translation>
    </message>
    <message>
        <source>Not paired: the other computer did not confirm.</source>
        <translation>No emparejado: el otro equipo no confirmó.</translation>
    </message>
    <message>
        <source>No trusted computers.</source>
        <translation>No hay equipos de confianza.</translation>
    </message>
    <message>
        <source>always accept</source>
        <translation>aceptar siempre</translation>
    </message>
    <message>
        <source>Unpaired %1.</source>
        <translation>%1 desemparejado.</translation>
    </message>
    <message>
        <source>not enough room in the store folder</source>
        <translation>no hay espacio suficiente en la carpeta de almacenamiento</translation>
    </message>
    <message>
        <source>a file&apos;s content did not match its hash; it was kept as NAME.part</source>
        <translation>el contenido de un archivo no coincidía con su hash; se guardó como NAME.part</translation>
    </message>
    <message>
        <source>declined by the peer</source>
        <translation>rechazado por el par</translation>
    </message>
    <message>
        <source>the paired peer showed another certificate</source>
        <translation>el par emparejado mostró otro certificado</translation>
    </message>
    <message>
        <source>the paired peer answered only the plain protocol</source>
        <translation>el par emparejado solo respondió con el protocolo sin cifrar</translation>
    </message>
    <message>
        <source>the peer speaks only the plain protocol (secure peers only)</source>
        <translation>el par solo habla el protocolo sin cifrar (solo pares seguros)</translation>
    </message>
    <message>
        <source>the secure link failed</source>
        <translation>el enlace seguro falló</translation>
    </message>
    <message>
        <source>Sending again: the whole selection (a plain peer confirms no single file).</source>
        <translation>Enviando de nuevo: toda la selección (un par sin cifrar no confirma archivos sueltos).</translation>
    </message>
    <message>
        <source>Sending again: only what did not arrive; partial files resume.</source>
        <translation>Enviando de nuevo: solo lo que no llegó; los archivos parciales se reanudan.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Moves files and folders between two computers on one network. This is the
console form of Halcyonparcels: the same program, whose main window prints its
status line and progress here and its error messages on standard error.</source>
        <translation>Transfiere archivos y carpetas entre dos ordenadores de una misma red. Esta es
la forma de consola de Halcyonparcels: el mismo programa, cuya ventana principal
escribe aquí su línea de estado y su progreso, y sus mensajes de error en la
salida de error estándar.</translation>
    </message>
    <message>
        <source>Run &apos;%1 COMMAND --help&apos; for what a command does, &apos;%1 --version&apos; for the
version.</source>
        <translation>&apos;%1 COMANDO --help&apos; explica qué hace un comando,
&apos;%1 --version&apos; muestra la versión.</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [ARGUMENTS]</source>
        <translation>Uso: %1 COMANDO [ARGUMENTOS]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3</source>
        <translation>Uso: %1 %2 %3</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>la opción &apos;%1&apos; no admite valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción &apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>Run &apos;%1 --help&apos; for its usage.</source>
        <translation>&apos;%1 --help&apos; muestra su uso.</translation>
    </message>
    <message>
        <source>no key pair for the secure link in %1; speaking the plain protocol only</source>
        <translation>no hay par de claves para el enlace seguro en %1; solo se habla el protocolo simple</translation>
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
        <translation>Envía «request» por multidifusión (grupo UDP 239.123.126.129, puerto 2904) en
cada adaptador de red y escucha en el puerto TCP 2904 los anuncios de dirección
con los que responden las copias del programa en marcha, durante 3 segundos o los
SECONDS indicados (1 a 3600). La dirección de cada equipo se escribe en la salida
estándar en cuanto llega su respuesta, una dirección por línea y cada dirección
una vez, también cuando una copia responde en varios adaptadores.

Una copia que oye la solicitud pone la dirección de este ordenador en su campo
de destinatario, como con «Solicitar IP» del programa de escritorio.

El estado de salida es 0 al terminar la espera, también cuando ninguna copia
respondió; entonces se escribe «Ningún equipo respondió.» en la salida de error
estándar. Es 1 cuando no se puede escuchar en el puerto TCP 2904 (una copia del
programa, o &apos;receive&apos;, se ejecuta en este ordenador y recibe ella misma las
respuestas) o cuando ningún adaptador de red tiene una dirección desde la que
preguntar. El descubrimiento escribe sus fallos en la salida estándar.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--wait takes a whole number of seconds, 1 to 3600</source>
        <translation>--wait admite un número entero de segundos, de 1 a 3600</translation>
    </message>
    <message>
        <source>no network adapter has an address to ask on</source>
        <translation>ningún adaptador de red tiene una dirección desde la que preguntar</translation>
    </message>
    <message>
        <source>cannot listen on TCP port 2904 for the answers; is a copy of the program running on this computer?</source>
        <translation>no se pueden escuchar las respuestas en el puerto TCP 2904; ¿se está ejecutando una copia del programa en este ordenador?</translation>
    </message>
    <message>
        <source>No peers answered.</source>
        <translation>Ningún equipo respondió.</translation>
    </message>
    <message>
        <source>List the peers on the network that answer a request.</source>
        <translation>Listar los equipos de la red que responden a una solicitud.</translation>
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
        <translation>Lista las transferencias que las copias del programa de este usuario enviaron y
recibieron (tanto el programa de escritorio como el de consola), la más reciente
primero, una por línea: cuándo empezó (hora local), enviada o recibida, el
equipo, qué se transfirió, cómo y por qué terminó y, para una transferencia
recibida, la carpeta en la que se guardó.

El historial es la base de datos SQLite history.sqlite en
$XDG_STATE_HOME/Halcyonparcels (por omisión ~/.local/state/Halcyonparcels);
guarda las 10.000 transferencias más recientes. Una transferencia se escribe al
terminar, así que falta una que un fallo del programa interrumpe.

Opciones:
  --json  en su lugar, un array JSON de objetos: id, started (milisegundos desde
          1970, UTC), duration_ms, direction (&quot;sent&quot; o &quot;received&quot;), peer,
          peer_name (null hasta que el equipo esté emparejado), files, folders,
          bytes (-1 si se desconoce), outcome (&quot;complete&quot;, &quot;partial&quot;, &quot;failed&quot;,
          &quot;cancelled&quot;), reason, stored, conflict y selection (las rutas enviadas)

El estado de salida es 0, o 1 cuando no se puede abrir el historial.
</translation>
    </message>
    <message>
        <source>takes no operands</source>
        <translation>no admite operandos</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>List the transfers sent and received, newest first.</source>
        <translation>Listar las transferencias enviadas y recibidas, la más reciente primero.</translation>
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
        <translation>Se conecta a la copia del programa en ADDRESS (su ventana de escritorio, o
«halcyonparcels-cli receive» en un terminal) y se empareja con ella: ambos
ordenadores muestran el mismo código de seis cifras, derivado de ambos
certificados. Si los códigos coinciden, responda y aquí y confirme también en el
otro ordenador; entonces se guarda como ordenador de confianza con el nombre que
él mismo se da (o NAME).
Un ordenador de confianza se reconoce por su certificado: uno que más tarde
muestra otro certificado, o responde sin cifrado, se rechaza hasta que se
desempareje.

Opciones:
  --name NAME  guardar el equipo con el nombre NAME
</translation>
    </message>
    <message>
        <source>Lists the trusted computers: name, the start of the certificate&apos;s fingerprint,
the addresses it was last seen at, and &quot;always accept&quot; when its transfers skip
the question before receiving.
</source>
        <translation>Lista los ordenadores de confianza: nombre, el comienzo de la huella del
certificado, las direcciones en las que se vio por última vez y «aceptar
siempre» cuando sus transferencias se saltan la pregunta antes de recibir.
</translation>
    </message>
    <message>
        <source>Forgets the trusted computer NAME; its certificate is no longer expected, and
it may be paired again.
</source>
        <translation>Olvida el ordenador de confianza NAME; ya no se espera su certificado y puede
emparejarse de nuevo.
</translation>
    </message>
    <message>
        <source>give one ADDRESS</source>
        <translation>indique una ADDRESS</translation>
    </message>
    <message>
        <source>give one NAME</source>
        <translation>indique un NAME</translation>
    </message>
    <message>
        <source>no trusted computer named &apos;%1&apos;</source>
        <translation>ningún ordenador de confianza se llama &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Pair with the copy at ADDRESS by a code both computers show.</source>
        <translation>Emparejarse con la copia en ADDRESS mediante un código que muestran ambos ordenadores.</translation>
    </message>
    <message>
        <source>List the trusted (paired) computers.</source>
        <translation>Listar los ordenadores de confianza (emparejados).</translation>
    </message>
    <message>
        <source>Forget the trusted computer NAME.</source>
        <translation>Olvidar el ordenador de confianza NAME.</translation>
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
        <translation>Escucha en el puerto TCP 2904 en cada dirección local hasta Ctrl-C y guarda cada
transferencia que un equipo envía bajo DIR: se crean sus carpetas, un archivo del
mismo nombre solo se sustituye por uno completo, y lo que llegó de un archivo
interrumpido se guarda a su lado como NAME.part.
Se recibe una transferencia cada vez; una conexión que llega mientras tanto se
cierra.

Los equipos encuentran este ordenador como encuentran el programa de escritorio.
En cuanto el servidor escucha, la línea «Su IP: DIRECCIÓN» muestra la dirección
propia de este ordenador: la de su adaptador inalámbrico, si no la del adaptador
de la ruta predeterminada, si no la del primer adaptador activo («Su IP:
ninguna» cuando ningún adaptador tiene dirección). Después se envía «notify» por
multidifusión (grupo UDP 239.123.126.129, puerto 2904) en cada adaptador de red.
Un equipo que lo oye, o que envía él mismo «notify» o «request», recibe un
anuncio con la dirección propia; el anuncio de un equipo se muestra como «IP del
destinatario recibida». El descubrimiento escribe sus fallos en la salida
estándar; con -v también las líneas de registro de la prueba del adaptador
inalámbrico.

La línea de estado se escribe cada vez que cambia; mientras llega una
transferencia, una barra de progreso la sigue en un terminal, y cuando la salida
no es un terminal el progreso se escribe como línea en cada décima. Cuando una
transferencia termina, una línea dice su equipo y su resultado: «Transferencia
desde 10.0.0.5: completa» en la salida estándar, o, en la salida de error
estándar, «incompleta» o «rechazada» con el motivo. Los estados que dicen que
algo no se hizo («Puede que algunos archivos no se hayan recibido.») y los
mensajes de error también van a la salida de error estándar.

Opciones:
  --store DIR  guardar las transferencias bajo DIR
  --on-conflict replace|keep-both
               qué hace un archivo entero cuando su nombre está ocupado:
               sustituir al que lo tiene, o ponerse a su lado como
               «NAME (1).EXT», «NAME (2).EXT», ...
  --once       terminar tras la primera transferencia, con su resultado como
               estado de salida
  -q           sin barra ni líneas de progreso
  -v           escribir también las líneas de diagnóstico de la prueba del
               adaptador inalámbrico
  --trusted-only  aceptar transferencias solo de ordenadores emparejados por el
               enlace seguro

Entre dos copias del programa las transferencias van por el enlace seguro (TLS
1.3, cada copia con su propio certificado); a los demás equipos se les atiende
con el protocolo simple salvo con --trusted-only. Un ordenador emparejado que
envía sin cifrado, o con otro certificado, se rechaza. Cuando la entrada
estándar es un terminal, una solicitud de emparejamiento («halcyonparcels-cli
pair» en el otro ordenador) muestra su código y espera y; si no, se rechaza.

Cuando el puerto 2904 está ocupado («¡Error!: Error de enlace 98 (La dirección ya
se está usando)»), una línea tras «No se puede iniciar el servidor» nombra lo que
suele ocuparlo: otra copia del programa o el servicio de usuario
halcyonparcels-receive.

Sin --on-conflict decide el ajuste del programa de escritorio, leído en cada
transferencia: se conservan ambos nombres cuando «KeepBothNames» está activado en
su archivo de ajustes; si no, se sustituye. Una transferencia mayor que el
espacio libre de la carpeta de almacenamiento se rechaza antes de guardar nada:
«No hay espacio suficiente en la carpeta de almacenamiento (necesita TAMAÑO,
TAMAÑO libres)».

Ctrl-C (o SIGTERM) termina el programa con estado de salida 0, también en medio
de una transferencia, cuyo archivo recibido en parte queda entonces como
NAME.part. Con --once el estado de salida es 0 cuando esa transferencia fue
completa, 1 cuando no lo fue, y 130 tras Ctrl-C.

DIR debe ser un directorio existente. Sirve solo para esta ejecución; el ajuste
del directorio de almacenamiento del programa de escritorio queda como está. Sin
--store, las transferencias van a la carpeta Halcyonparcels del directorio de
descargas (XDG_DOWNLOAD_DIR en $XDG_CONFIG_HOME/user-dirs.dirs, si no
~/Downloads), que se crea si falta; su ruta se escribe primero, como
«Almacén: DIR».
</translation>
    </message>
    <message>
        <source>Another copy of the program may be receiving on this port already: a desktop
window, another &quot;halcyonparcels-cli receive&quot;, or the user service (see
&quot;systemctl --user status halcyonparcels-receive&quot;).</source>
        <translation>Puede que otra copia del programa ya esté recibiendo en este puerto: una ventana
de escritorio, otro «halcyonparcels-cli receive» o el servicio de usuario (vea
«systemctl --user status halcyonparcels-receive»).</translation>
    </message>
    <message>
        <source>cannot resolve &apos;%1&apos;: %2</source>
        <translation>no se puede resolver &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a directory</source>
        <translation>&apos;%1&apos; no es un directorio</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid name in this locale&apos;s encoding</source>
        <translation>&apos;%1&apos; no es un nombre válido en la codificación de esta configuración regional</translation>
    </message>
    <message>
        <source>the path of &apos;%1&apos; is longer than 259 characters</source>
        <translation>la ruta de &apos;%1&apos; tiene más de 259 caracteres</translation>
    </message>
    <message>
        <source>--on-conflict takes replace or keep-both, not &apos;%1&apos;</source>
        <translation>--on-conflict admite replace o keep-both, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create the store folder &apos;%1&apos;</source>
        <translation>no se puede crear la carpeta de almacenamiento &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Store: %1</source>
        <translation>Almacén: %1</translation>
    </message>
    <message>
        <source>Pairing request from %1 (%2).</source>
        <translation>Solicitud de emparejamiento de %1 (%2).</translation>
    </message>
    <message>
        <source>Your IP: %1</source>
        <translation>Su IP: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Receive transfers into DIR until Ctrl-C.</source>
        <translation>Recibir transferencias en DIR hasta Ctrl-C.</translation>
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
        <translation>Envía los archivos y carpetas a la copia del programa que escucha en el puerto
TCP 2904 en ADDRESS, una dirección IPv4 con puntos o un nombre de host. Una
carpeta se envía con todo su contenido; el receptor la vuelve a crear, con sus
carpetas vacías, bajo su directorio de almacenamiento. Un archivo indicado por sí
solo va directamente al directorio de almacenamiento. Un nombre de host más largo
que los 15 caracteres del campo de destinatario se resuelve primero y se usa su
dirección.

Con --to indicado más de una vez, los mismos archivos van a cada ADDRESS a la
vez, una conexión cada una. Cada línea de un envío empieza entonces por su
destinatario («10.0.0.5: Enviando», «10.0.0.5: ¡Error!: Error de conexión 111
(Conexión rehusada)»), cada destinatario tiene su propia línea de resumen, y la
única barra de progreso, o línea de progreso, los muestra a todos juntos: la
parte de todos los bytes por enviar que ya salió, contando como entero un envío
que ha terminado. A una dirección indicada dos veces se envía una vez.

Cada ADDRESS se resuelve antes de enviar nada: si una no es ni cuatro números
decimales separados por puntos ni un nombre de host que se resuelva, no se envía
nada a nadie: el envío termina en el acto con «¡Error!: Dirección no válida
ADDRESS (motivo)» en la salida de error estándar, como «(no son cuatro números
decimales separados por puntos)» para 10.77.1 o «(nombre no encontrado)».

Los nombres que el protocolo de transferencia no puede llevar se omiten: un
nombre con un salto de línea, un retorno de carro o «\», y un nombre o ruta de
carpeta de más de 260 bytes en UTF-8 (una carpeta con todo su contenido). También
los FIFO, dispositivos y sockets, las carpetas que no se pueden listar y un
archivo que haría pasar el tamaño total de 2^63 - 1 bytes. Cada uno se nombra en
la salida de error estándar con el motivo, y el envío termina entonces con
«Puede que algunos archivos no se hayan enviado.».

La línea de estado se escribe cada vez que cambia; mientras salen los datos, una
barra de progreso con la velocidad la sigue en un terminal, y cuando la salida no
es un terminal el progreso se escribe como línea en cada décima. Una línea de
resumen termina el envío. Los estados que dicen que algo no se hizo («Puede que
algunos archivos no se hayan enviado.», «Cancelado.»), las rutas omitidas, los
mensajes de error y el resumen de un envío incompleto van a la salida de error
estándar; todo lo demás a la salida estándar. Un fallo se escribe una vez:
«¡Error!: Error de conexión 111 (Conexión rehusada)» en la salida de error
estándar, no también como línea de estado.

Opciones:
  --to ADDRESS  el ordenador receptor (obligatorio; repítalo para más)
  --retry N     enviar de nuevo, hasta N veces y 2 s después de cada ronda, a
                cada destinatario que no confirmó (toda la selección; un equipo
                simple no confirma ningún archivo suelto)
  -q            sin barra ni líneas de progreso
  -v            escribir también las líneas de diagnóstico de la prueba del
                adaptador inalámbrico

Ctrl-C detiene el envío como el comando Detener («Cancelado.»); un segundo
Ctrl-C termina el programa en el acto.

El estado de salida es 0 tras «Transferencia completa.», 130 tras Ctrl-C y 1
cuando el envío falló o no fue completo («Puede que algunos archivos no se hayan
enviado.»). Con varios destinatarios solo es 0 cuando todos confirmaron la
transferencia entera; Ctrl-C detiene todos los envíos. Con --retry N el estado es
0 cuando cada destinatario confirmó en alguna de las rondas; un envío cuyos
archivos no se pueden enviar tal como están (nombres omitidos) no se repite.

Cada envío queda registrado en el historial (halcyonparcels-cli history).
</translation>
    </message>
    <message>
        <source>Not sent: %1: %2</source>
        <translation>No enviado: %1: %2</translation>
    </message>
    <message>
        <source>Not stored by the peer: %1</source>
        <translation>No guardado por el equipo: %1</translation>
    </message>
    <message>
        <source>--to ADDRESS is required</source>
        <translation>--to ADDRESS es obligatorio</translation>
    </message>
    <message>
        <source>--retry takes a number of times from 0 to 999</source>
        <translation>--retry admite un número de veces de 0 a 999</translation>
    </message>
    <message>
        <source>nothing to send: give one or more paths</source>
        <translation>nada que enviar: indique una o más rutas</translation>
    </message>
    <message>
        <source>cannot send &apos;%1&apos;: no such file or directory</source>
        <translation>no se puede enviar &apos;%1&apos;: no existe el archivo o el directorio</translation>
    </message>
    <message>
        <source>Send files and folders to the peer at ADDRESS.</source>
        <translation>Enviar archivos y carpetas al equipo en ADDRESS.</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>completa</translation>
    </message>
    <message>
        <source>partial</source>
        <translation>parcial</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelada</translation>
    </message>
    <message>
        <source>address</source>
        <translation>dirección</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallida</translation>
    </message>
    <message>
        <source>Sent %1 file, %2 in %3 (%4/s)</source>
        <translation>%1 archivo enviado, %2 en %3 (%4/s)</translation>
    </message>
    <message>
        <source>Sent %1 files, %2 in %3 (%4/s)</source>
        <translation>%1 archivos enviados, %2 en %3 (%4/s)</translation>
    </message>
    <message>
        <source>Sent %1 of %2 file, %3 in %4 (%5/s)</source>
        <translation>%1 de %2 archivo enviados, %3 en %4 (%5/s)</translation>
    </message>
    <message>
        <source>Sent %1 of %2 files, %3 in %4 (%5/s)</source>
        <translation>%1 de %2 archivos enviados, %3 en %4 (%5/s)</translation>
    </message>
    <message>
        <source>, %1 left out</source>
        <translation>, %1 omitidos</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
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
        <translation>Uso: halcyonparcels [OPCIÓN...] [ARCHIVO...]

Transfiere archivos y carpetas entre dos ordenadores de una misma red. Cada
ARCHIVO (un archivo o una carpeta) queda seleccionado desde el principio para
enviarlo.

Opciones:
  -h, --help  mostrar esta ayuda y salir
  --version   mostrar la versión y salir
  --          fin de las opciones: cada argumento que sigue es un ARCHIVO

También se admiten las opciones propias de Qt, como -platform NOMBRE.

Solo se ejecuta una copia por usuario. Si ya hay una en marcha, pasa al frente y
añade a su selección los ARCHIVOS del nuevo inicio.

halcyonparcels-cli es la forma de consola del programa.
</translation>
    </message>
    <message>
        <source>no display (neither DISPLAY nor WAYLAND_DISPLAY is set).
Use halcyonparcels-cli on a console, or run it under xvfb-run.</source>
        <translation>no hay pantalla (no está definido ni DISPLAY ni WAYLAND_DISPLAY).
Use halcyonparcels-cli en una consola, o ejecútelo con xvfb-run.</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Socket error (%d) on %s</source>
        <translation>Error de socket (%d) en %s</translation>
    </message>
    <message>
        <source>Reuse address error (%d) on %s</source>
        <translation>Error al reutilizar la dirección (%d) en %s</translation>
    </message>
    <message>
        <source>Bind error (%d) on %s</source>
        <translation>Error de enlace (%d) en %s</translation>
    </message>
    <message>
        <source>Add membership error (%d) on %s</source>
        <translation>Error al unirse al grupo multicast (%d) en %s</translation>
    </message>
    <message>
        <source>Multicast error (%d) on %s</source>
        <translation>Error de multidifusión (%d) en %s</translation>
    </message>
    <message>
        <source>GetAdaptersInfo failed with error: %d
</source>
        <translation>GetAdaptersInfo falló con el error: %d
</translation>
    </message>
    <message>
        <source>Sending error (%d) on %s</source>
        <translation>Error de envío (%d) en %s</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>name not found</source>
        <translation>nombre no encontrado</translation>
    </message>
    <message>
        <source>temporary failure in name resolution</source>
        <translation>fallo temporal en la resolución de nombres</translation>
    </message>
    <message>
        <source>system error in name resolution</source>
        <translation>error del sistema en la resolución de nombres</translation>
    </message>
    <message>
        <source>name resolution failed</source>
        <translation>la resolución de nombres falló</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Peer</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Qué</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Stored in</source>
        <translation>Guardado en</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Choose a transfer in the list first.</source>
        <translation>Elija primero una transferencia de la lista.</translation>
    </message>
    <message>
        <source>Only a sent transfer can be sent again.</source>
        <translation>Solo una transferencia enviada puede enviarse de nuevo.</translation>
    </message>
    <message>
        <source>Sending again: the whole selection (a plain peer confirms no single file).</source>
        <translation>Enviando de nuevo: toda la selección (un par sin cifrar no confirma archivos sueltos).</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 archivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 archivos</translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 carpeta</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 carpetas</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please, select files -&gt;</source>
        <translation>Seleccione archivos -&gt;</translation>
    </message>
    <message>
        <source>Selected: files: %d; folders: %d</source>
        <translation>Seleccionado: archivos: %d; carpetas: %d</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>A transfer is running. Stop it and quit?</source>
        <translation>Hay una transferencia en curso. ¿Detenerla y salir?</translation>
    </message>
    <message>
        <source>Not found: </source>
        <translation>No encontrado: </translation>
    </message>
    <message>
        <source>Path too long: </source>
        <translation>Ruta demasiado larga: </translation>
    </message>
    <message>
        <source> (%d more left out)</source>
        <translation> (%d más omitidos)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Cannot open the store folder </source>
        <translation>No se puede abrir la carpeta de almacenamiento </translation>
    </message>
    <message>
        <source>Moves files and folders between two computers on one network.</source>
        <translation>Mueve archivos y carpetas entre dos equipos de una misma red.</translation>
    </message>
    <message>
        <source>Made by the Halcyonparcels developers.</source>
        <translation>Creado por los desarrolladores de Halcyonparcels.</translation>
    </message>
    <message>
        <source>no folder is set</source>
        <translation>no hay ninguna carpeta definida</translation>
    </message>
    <message>
        <source>no file manager to show it in</source>
        <translation>no hay ningún gestor de archivos para mostrarla</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>A file could not be read.</source>
        <translation>No se pudo leer un archivo.</translation>
    </message>
    <message>
        <source>A file could not be stored.</source>
        <translation>No se pudo guardar un archivo.</translation>
    </message>
    <message>
        <source>A file changed while it was sent.</source>
        <translation>Un archivo cambió mientras se enviaba.</translation>
    </message>
    <message>
        <source>The connection was lost before the end.</source>
        <translation>Se perdió la conexión antes del final.</translation>
    </message>
    <message>
        <source>The other computer stopped answering.</source>
        <translation>El otro equipo dejó de responder.</translation>
    </message>
    <message>
        <source>The sender sent more than the size you accepted.</source>
        <translation>El remitente envió más que el tamaño que aceptó.</translation>
    </message>
    <message>
        <source>The recipient did not confirm that it stored everything.</source>
        <translation>El destinatario no confirmó que lo guardó todo.</translation>
    </message>
    <message>
        <source>Some files or folders were left out.</source>
        <translation>Se omitieron algunos archivos o carpetas.</translation>
    </message>
    <message>
        <source>Fewer bytes went over than were announced.</source>
        <translation>Se transfirieron menos bytes de los anunciados.</translation>
    </message>
    <message>
        <source>Fewer bytes arrived than were announced.</source>
        <translation>Llegaron menos bytes de los anunciados.</translation>
    </message>
    <message>
        <source>No files were chosen.</source>
        <translation>No se eligió ningún archivo.</translation>
    </message>
    <message>
        <source>The recipient could not be reached.</source>
        <translation>No se pudo contactar con el destinatario.</translation>
    </message>
    <message>
        <source>No store folder is set.</source>
        <translation>No hay ninguna carpeta de almacenamiento.</translation>
    </message>
    <message>
        <source>The sender runs an old version of the program.</source>
        <translation>El remitente usa una versión antigua del programa.</translation>
    </message>
    <message>
        <source>Files sent</source>
        <translation>Archivos enviados</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Archivos recibidos</translation>
    </message>
    <message>
        <source>Every file went over.</source>
        <translation>Se transfirieron todos los archivos.</translation>
    </message>
    <message>
        <source>Every file arrived in the store folder.</source>
        <translation>Todos los archivos llegaron a la carpeta de almacenamiento.</translation>
    </message>
    <message>
        <source>Some files were not sent</source>
        <translation>Algunos archivos no se enviaron</translation>
    </message>
    <message>
        <source>Some files were not received</source>
        <translation>Algunos archivos no se recibieron</translation>
    </message>
    <message>
        <source>Sending failed</source>
        <translation>Error al enviar</translation>
    </message>
    <message>
        <source>Receiving failed</source>
        <translation>Error al recibir</translation>
    </message>
    <message>
        <source>A file did not match what was sent; it was kept as a .part file.</source>
        <translation>Un archivo no coincidía con lo enviado; se guardó como archivo .part.</translation>
    </message>
    <message>
        <source>The recipient declined the files.</source>
        <translation>El destinatario rechazó los archivos.</translation>
    </message>
    <message>
        <source>A trusted computer showed another certificate.</source>
        <translation>Un equipo de confianza mostró otro certificado.</translation>
    </message>
    <message>
        <source>A trusted computer answered without the secure link.</source>
        <translation>Un equipo de confianza respondió sin el enlace seguro.</translation>
    </message>
    <message>
        <source>The other computer does not speak the secure link.</source>
        <translation>El otro equipo no admite el enlace seguro.</translation>
    </message>
    <message>
        <source>The secure connection broke down.</source>
        <translation>La conexión segura se cortó.</translation>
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
        <translation>Emparejando con %1. Empareje solo si su pantalla muestra el mismo código:</translation>
    </message>
    <message>
        <source>Its certificate: %1</source>
        <translation>Su certificado: %1</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Wait...</source>
        <translation>Espere…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Analyzing selected files and foldes...</source>
        <translation>Analizando los archivos y carpetas seleccionados…</translation>
    </message>
    <message>
        <source>Your IP:</source>
        <translation>Su IP:</translation>
    </message>
    <message>
        <source>Recepient IP:</source>
        <translation>IP del destinatario:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Send file</source>
        <translation>Enviar archivo</translation>
    </message>
    <message>
        <source>File store path:</source>
        <translation>Ruta de almacenamiento:</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>Request IP</source>
        <translation>Solicitar IP</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Open store folder</source>
        <translation>Abrir carpeta de almacenamiento</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Progreso de la transferencia</translation>
    </message>
    <message>
        <source>Advertisement</source>
        <translation>Anuncio</translation>
    </message>
    <message>
        <source>Selected files and folders</source>
        <translation>Archivos y carpetas seleccionados</translation>
    </message>
    <message>
        <source>Files and folders</source>
        <translation>Archivos y carpetas</translation>
    </message>
    <message>
        <source>Trusted computers</source>
        <translation>Equipos de confianza</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Enviar de nuevo</translation>
    </message>
    <message>
        <source>Also send to (select one or more):</source>
        <translation>También a (uno o varios):</translation>
    </message>
    <message>
        <source>Transfers in this run:</source>
        <translation>Transferencias de esta sesión:</translation>
    </message>
    <message>
        <source>Keep both when a name is taken</source>
        <translation>Conservar ambos si el nombre existe</translation>
    </message>
    <message>
        <source>Pair with...</source>
        <translation>Emparejar con...</translation>
    </message>
    <message>
        <source>Secure peers only</source>
        <translation>Solo pares seguros</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Also send to</source>
        <translation>Enviar también a</translation>
    </message>
    <message>
        <source>Transfers in this run</source>
        <translation>Transferencias de esta sesión</translation>
    </message>
    <message>
        <source>Pair with a computer</source>
        <translation>Emparejar con un equipo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Emparejar</translation>
    </message>
    <message>
        <source>No computer is paired yet.</source>
        <translation>Aún no hay ningún equipo emparejado.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Always accept</source>
        <translation>Aceptar siempre</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>Enlace seguro</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Add files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Total: </translation>
    </message>
    <message>
        <source> and %d folder</source>
        <translation> y %d carpeta</translation>
    </message>
    <message>
        <source> and %d folders</source>
        <translation> y %d carpetas</translation>
    </message>
    <message>
        <source>Choose files</source>
        <translation>Elegir archivos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not exist; it is not selected</source>
        <translation>&apos;%1&apos; no existe; no queda seleccionado</translation>
    </message>
    <message>
        <source>the path of &apos;%1&apos; is longer than 259 bytes; it is not selected</source>
        <translation>la ruta de &apos;%1&apos; tiene más de 259 bytes; no queda seleccionado</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>%1 wants to send you %2. Accept?</source>
        <translation>%1 quiere enviarle %2. ¿Aceptar?</translation>
    </message>
    <message>
        <source>A computer</source>
        <translation>Un equipo</translation>
    </message>
    <message>
        <source>A send is already running.</source>
        <translation>Ya hay un envío en curso.</translation>
    </message>
    <message>
        <source>Enter the address of the computer to pair with.</source>
        <translation>Escriba la dirección del equipo con el que emparejar.</translation>
    </message>
    <message>
        <source>When a name is taken: keep both.</source>
        <translation>Si el nombre existe: conservar ambos.</translation>
    </message>
    <message>
        <source>When a name is taken: replace the file there.</source>
        <translation>Si el nombre existe: reemplazar el archivo.</translation>
    </message>
    <message>
        <source>Nothing to send again: every recipient confirmed.</source>
        <translation>Nada que enviar de nuevo: todos los destinatarios confirmaron.</translation>
    </message>
    <message>
        <source>A pairing is already running.</source>
        <translation>Ya hay un emparejamiento en curso.</translation>
    </message>
    <message>
        <source>Pairing with %1...</source>
        <translation>Emparejando con %1...</translation>
    </message>
    <message>
        <source>Paired with %1.</source>
        <translation>Emparejado con %1.</translation>
    </message>
    <message>
        <source>Pairing refused.</source>
        <translation>Emparejamiento rechazado.</translation>
    </message>
    <message>
        <source>Pairing declined by %1.</source>
        <translation>%1 rechazó el emparejamiento.</translation>
    </message>
    <message>
        <source>%1 cannot pair: it speaks only the plain protocol.</source>
        <translation>%1 no puede emparejarse: solo habla el protocolo sin cifrar.</translation>
    </message>
    <message>
        <source>Pairing with %1 failed.</source>
        <translation>Falló el emparejamiento con %1.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Menubar failed</source>
        <translation>Error en la barra de menús</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
</context>
<context>
    <name>StorePicker</name>
    <message>
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Cannot make a new folder in %1: %2</source>
        <translation>No se puede crear una carpeta en %1: %2</translation>
    </message>
    <message>
        <source>Store folder</source>
        <translation>Carpeta de almacenamiento</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Sender using old version of program. It must be updated.</source>
        <translation>El remitente usa una versión antigua del programa. Debe actualizarse.</translation>
    </message>
    <message>
        <source>Transfer not accepted.</source>
        <translation>Transferencia no aceptada.</translation>
    </message>
    <message>
        <source>Receiving complete.</source>
        <translation>Recepción completa.</translation>
    </message>
    <message>
        <source>Some files may not received.</source>
        <translation>Puede que algunos archivos no se hayan recibido.</translation>
    </message>
    <message>
        <source>Recepient IP received</source>
        <translation>IP del destinatario recibida</translation>
    </message>
    <message>
        <source>Receiving (%1 kb/sec)</source>
        <translation>Recibiendo (%1 kb/s)</translation>
    </message>
    <message>
        <source>You must set store path first.</source>
        <translation>Primero debe elegir una ruta de almacenamiento.</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Recibiendo</translation>
    </message>
    <message>
        <source>Cannot start server</source>
        <translation>No se puede iniciar el servidor</translation>
    </message>
    <message>
        <source>Server starting</source>
        <translation>Iniciando el servidor</translation>
    </message>
    <message>
        <source>Server running</source>
        <translation>Servidor en marcha</translation>
    </message>
    <message>
        <source>Sending (%1 kb/sec)</source>
        <translation>Enviando (%1 kb/s)</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>You must choose files.</source>
        <translation>Debe elegir archivos.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>Some files may not sent.</source>
        <translation>Puede que algunos archivos no se hayan enviado.</translation>
    </message>
    <message>
        <source>Transfer complete.</source>
        <translation>Transferencia completa.</translation>
    </message>
    <message>
        <source>Refused a transfer from %1 (%2): it is paired with this computer but sent without encryption.</source>
        <translation>Transferencia de %1 (%2) rechazada: está emparejado con este equipo pero envió sin cifrar.</translation>
    </message>
    <message>
        <source>Refused a transfer from %1: it speaks only the plain protocol, and this computer takes secure peers only.</source>
        <translation>Transferencia de %1 rechazada: solo habla el protocolo sin cifrar y este equipo solo acepta pares seguros.</translation>
    </message>
    <message>
        <source>Refused a transfer from %1: it is not paired with this computer, and only paired computers may send.</source>
        <translation>Transferencia de %1 rechazada: no está emparejado con este equipo y solo los equipos emparejados pueden enviar.</translation>
    </message>
    <message>
        <source>Paired with %1</source>
        <translation>Emparejado con %1</translation>
    </message>
    <message>
        <source>Not paired.</source>
        <translation>No emparejado.</translation>
    </message>
    <message>
        <source>Secure connection to %1 failed: %2</source>
        <translation>Falló la conexión segura con %1: %2</translation>
    </message>
    <message>
        <source>Declined by %1.</source>
        <translation>Rechazado por %1.</translation>
    </message>
    <message>
        <source>Refused: %1 (%2) shows another certificate than the one paired with this computer. Someone may be in between. Unpair %1 to accept the new certificate.</source>
        <translation>Rechazado: %1 (%2) muestra otro certificado que el emparejado con este equipo. Puede haber alguien en medio. Desempareje %1 para aceptar el nuevo certificado.</translation>
    </message>
    <message>
        <source>Refused: %1 (%2) answers only without encryption, but it is paired with this computer. Unpair it to send to it anyway.</source>
        <translation>Rechazado: %1 (%2) solo responde sin cifrar, pero está emparejado con este equipo. Desemparéjelo para enviarle de todos modos.</translation>
    </message>
    <message>
        <source>Refused: %1 speaks only the plain protocol, and this computer sends to secure peers only.</source>
        <translation>Rechazado: %1 solo habla el protocolo sin cifrar y este equipo solo envía a pares seguros.</translation>
    </message>
    <message>
        <source>This computer has no key pair for the secure link.</source>
        <translation>Este equipo no tiene par de claves para el enlace seguro.</translation>
    </message>
    <message>
        <source>Connect error: the connection to %1 ended.</source>
        <translation>Error de conexión: la conexión con %1 terminó.</translation>
    </message>
    <message>
        <source>%1 does not speak the secure link: it cannot be paired.</source>
        <translation>%1 no admite el enlace seguro: no se puede emparejar.</translation>
    </message>
    <message>
        <source>The connection to %1 ended during pairing.</source>
        <translation>La conexión con %1 terminó durante el emparejamiento.</translation>
    </message>
    <message>
        <source>Not enough room in the store folder (needs %1, %2 free)</source>
        <translation>No hay espacio suficiente en la carpeta de almacenamiento (necesita %1, %2 libres)</translation>
    </message>
    <message>
        <source>its name holds a line feed or carriage return, which the transfer protocol cannot carry</source>
        <translation>su nombre contiene un salto de línea o un retorno de carro, que el protocolo de transferencia no puede llevar</translation>
    </message>
    <message>
        <source>its name holds &quot;\&quot;, which the transfer protocol reads as a folder separator</source>
        <translation>su nombre contiene «\», que el protocolo de transferencia lee como separador de carpetas</translation>
    </message>
    <message>
        <source>its name is longer than the 260 bytes the transfer protocol carries</source>
        <translation>su nombre supera los 260 bytes que lleva el protocolo de transferencia</translation>
    </message>
    <message>
        <source>its folder path is longer than the 260 bytes the transfer protocol carries</source>
        <translation>la ruta de su carpeta supera los 260 bytes que lleva el protocolo de transferencia</translation>
    </message>
    <message>
        <source>not a regular file (a FIFO, device or socket)</source>
        <translation>no es un archivo normal (un FIFO, dispositivo o socket)</translation>
    </message>
    <message>
        <source>the folder cannot be listed</source>
        <translation>no se puede listar la carpeta</translation>
    </message>
    <message>
        <source>the total size of the send would pass 2^63 - 1 bytes</source>
        <translation>el tamaño total del envío pasaría de 2^63 - 1 bytes</translation>
    </message>
    <message>
        <source>a link to a folder, which a send does not follow</source>
        <translation>un enlace a una carpeta, que un envío no sigue</translation>
    </message>
    <message>
        <source>another entry has the same name</source>
        <translation>otra entrada tiene el mismo nombre</translation>
    </message>
    <message>
        <source>it could not be read when its turn came</source>
        <translation>no se pudo leer cuando le llegó el turno</translation>
    </message>
    <message>
        <source>Invalid address %1 (%2)</source>
        <translation>Dirección no válida %1 (%2)</translation>
    </message>
    <message>
        <source>Connect error %1 (%2)</source>
        <translation>Error de conexión %1 (%2)</translation>
    </message>
    <message>
        <source>not four dotted decimal numbers</source>
        <translation>no son cuatro números decimales separados por puntos</translation>
    </message>
    <message>
        <source>Error listen %1 (%2)</source>
        <translation>Error de escucha %1 (%2)</translation>
    </message>
    <message>
        <source>Error bind %1 (%2)</source>
        <translation>Error de enlace %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Transfers</name>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Peer</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Qué</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>a file could not be read or stored</source>
        <translation>no se pudo leer o guardar un archivo</translation>
    </message>
    <message>
        <source>a file changed while it went out</source>
        <translation>un archivo cambió mientras se enviaba</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>se perdió la conexión</translation>
    </message>
    <message>
        <source>fewer bytes than announced</source>
        <translation>menos bytes de los anunciados</translation>
    </message>
    <message>
        <source>files were left out</source>
        <translation>se omitieron archivos</translation>
    </message>
    <message>
        <source>the receiver did not confirm</source>
        <translation>el receptor no confirmó</translation>
    </message>
    <message>
        <source>the peer stopped answering</source>
        <translation>el par dejó de responder</translation>
    </message>
    <message>
        <source>more than the accepted size</source>
        <translation>más del tamaño aceptado</translation>
    </message>
    <message>
        <source>another send was running</source>
        <translation>había otro envío en curso</translation>
    </message>
    <message>
        <source>nothing to send</source>
        <translation>nada que enviar</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>sin conexión</translation>
    </message>
    <message>
        <source>busy with another transfer</source>
        <translation>ocupado con otra transferencia</translation>
    </message>
    <message>
        <source>no store folder</source>
        <translation>sin carpeta de almacenamiento</translation>
    </message>
    <message>
        <source>another version of the program</source>
        <translation>otra versión del programa</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>rechazado</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Not complete</source>
        <translation>Incompleto</translation>
    </message>
    <message>
        <source>Not complete (%1)</source>
        <translation>Incompleto (%1)</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Refused (%1)</source>
        <translation>Rechazado (%1)</translation>
    </message>
    <message>
        <source>Failed (%1)</source>
        <translation>Fallido (%1)</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Address received</source>
        <translation>Dirección recibida</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Recibiendo</translation>
    </message>
    <message>
        <source>Sending to %1 recipients: %2 complete, %3 running</source>
        <translation>Enviando a %1 destinatarios: %2 completos, %3 en curso</translation>
    </message>
    <message>
        <source>Transfer complete to all %1 recipients.</source>
        <translation>Transferencia completa a los %1 destinatarios.</translation>
    </message>
    <message>
        <source>Sent to %1 of %2 recipients; Send again sends to the %3 that did not confirm.</source>
        <translation>Enviado a %1 de %2 destinatarios; Enviar de nuevo envía a los %3 que no confirmaron.</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
</context>
<context>
    <name>Trusted</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Huella</translation>
    </message>
    <message>
        <source>Last address</source>
        <translation>Última dirección</translation>
    </message>
    <message>
        <source>Always accept</source>
        <translation>Aceptar siempre</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>A trusted computer needs a name.</source>
        <translation>Un equipo de confianza necesita un nombre.</translation>
    </message>
    <message>
        <source>Another trusted computer is called %1.</source>
        <translation>Otro equipo de confianza ya se llama %1.</translation>
    </message>
</context>
</TS>
