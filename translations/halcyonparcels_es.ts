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
