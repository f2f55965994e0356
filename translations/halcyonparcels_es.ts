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
</context>
</TS>
