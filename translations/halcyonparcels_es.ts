<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Console</name>
    <message>
        <source>Progress: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file vanished, could not be read or could not be stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file changed its size while it went out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fewer bytes went over than announced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the receiver did not confirm that it stored everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the peer stopped answering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sender sent more than the size that was accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files or folders were left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another send is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another transfer was being received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no store directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sender speaks another version of the protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not accepted (AskBeforeReceiving is on, and nobody here can answer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please, select files -&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected: files: %d; folders: %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A transfer is running. Stop it and quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path too long: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%d more left out)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the store folder </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves files and folders between two computers on one network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by the Halcyonparcels developers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file changed while it was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection was lost before the end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other computer stopped answering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sender sent more than the size you accepted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recipient did not confirm that it stored everything.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files or folders were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewer bytes went over than were announced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewer bytes arrived than were announced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files were chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recipient could not be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No store folder is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sender runs an old version of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every file went over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every file arrived in the store folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files were not sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files were not received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing selected files and foldes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recepient IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File store path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open store folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Add files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and %d folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and %d folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>%1 wants to send you %2. Accept?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A send is already running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Menubar failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorePicker</name>
    <message>
        <source>New folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make a new folder in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Sender using old version of program. It must be updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer not accepted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files may not received.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recepient IP received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving (%1 kb/sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must set store path first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending (%1 kb/sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must choose files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files may not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer complete.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
