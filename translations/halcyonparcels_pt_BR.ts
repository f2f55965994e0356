<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Console</name>
    <message>
        <source>Progress: %1%</source>
        <translation>Progresso: %1%</translation>
    </message>
    <message>
        <source>a file vanished, could not be read or could not be stored</source>
        <translation>um arquivo sumiu, não pôde ser lido ou não pôde ser salvo</translation>
    </message>
    <message>
        <source>a file changed its size while it went out</source>
        <translation>um arquivo mudou de tamanho durante o envio</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>a conexão foi perdida</translation>
    </message>
    <message>
        <source>fewer bytes went over than announced</source>
        <translation>foram transferidos menos bytes do que o anunciado</translation>
    </message>
    <message>
        <source>the receiver did not confirm that it stored everything</source>
        <translation>o destinatário não confirmou que salvou tudo</translation>
    </message>
    <message>
        <source>the peer stopped answering</source>
        <translation>o outro computador parou de responder</translation>
    </message>
    <message>
        <source>the sender sent more than the size that was accepted</source>
        <translation>o remetente enviou mais do que o tamanho aceito</translation>
    </message>
    <message>
        <source>files or folders were left out</source>
        <translation>arquivos ou pastas foram deixados de fora</translation>
    </message>
    <message>
        <source>another send is running</source>
        <translation>outro envio está em andamento</translation>
    </message>
    <message>
        <source>nothing to send</source>
        <translation>nada para enviar</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>sem conexão</translation>
    </message>
    <message>
        <source>another transfer was being received</source>
        <translation>outra transferência estava sendo recebida</translation>
    </message>
    <message>
        <source>no store directory</source>
        <translation>nenhuma pasta de armazenamento</translation>
    </message>
    <message>
        <source>the sender speaks another version of the protocol</source>
        <translation>o remetente usa outra versão do protocolo</translation>
    </message>
    <message>
        <source>not accepted (AskBeforeReceiving is on, and nobody here can answer)</source>
        <translation>não aceito (AskBeforeReceiving está ativado e ninguém aqui pode responder)</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Transfer from %1: complete</source>
        <translation>Transferência de %1: concluída</translation>
    </message>
    <message>
        <source>Transfer from %1: not complete (%2)</source>
        <translation>Transferência de %1: incompleta (%2)</translation>
    </message>
    <message>
        <source>Transfer from %1: refused (%2)</source>
        <translation>Transferência de %1: recusada (%2)</translation>
    </message>
    <message>
        <source>Transfer from %1: stopped</source>
        <translation>Transferência de %1: interrompida</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please, select files -&gt;</source>
        <translation>Selecione arquivos -&gt;</translation>
    </message>
    <message>
        <source>Selected: files: %d; folders: %d</source>
        <translation>Selecionado: arquivos: %d; pastas: %d</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>A transfer is running. Stop it and quit?</source>
        <translation>Uma transferência está em andamento. Interromper e sair?</translation>
    </message>
    <message>
        <source>Not found: </source>
        <translation>Não encontrado: </translation>
    </message>
    <message>
        <source>Path too long: </source>
        <translation>Caminho longo demais: </translation>
    </message>
    <message>
        <source> (%d more left out)</source>
        <translation> (mais %d deixados de fora)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Cannot open the store folder </source>
        <translation>Não é possível abrir a pasta de armazenamento </translation>
    </message>
    <message>
        <source>Moves files and folders between two computers on one network.</source>
        <translation>Move arquivos e pastas entre dois computadores na mesma rede.</translation>
    </message>
    <message>
        <source>Made by the Halcyonparcels developers.</source>
        <translation>Feito pelos desenvolvedores do Halcyonparcels.</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>A file could not be read.</source>
        <translation>Não foi possível ler um arquivo.</translation>
    </message>
    <message>
        <source>A file could not be stored.</source>
        <translation>Não foi possível salvar um arquivo.</translation>
    </message>
    <message>
        <source>A file changed while it was sent.</source>
        <translation>Um arquivo mudou enquanto era enviado.</translation>
    </message>
    <message>
        <source>The connection was lost before the end.</source>
        <translation>A conexão foi perdida antes do fim.</translation>
    </message>
    <message>
        <source>The other computer stopped answering.</source>
        <translation>O outro computador parou de responder.</translation>
    </message>
    <message>
        <source>The sender sent more than the size you accepted.</source>
        <translation>O remetente enviou mais do que o tamanho que você aceitou.</translation>
    </message>
    <message>
        <source>The recipient did not confirm that it stored everything.</source>
        <translation>O destinatário não confirmou que salvou tudo.</translation>
    </message>
    <message>
        <source>Some files or folders were left out.</source>
        <translation>Alguns arquivos ou pastas foram deixados de fora.</translation>
    </message>
    <message>
        <source>Fewer bytes went over than were announced.</source>
        <translation>Foram transferidos menos bytes do que o anunciado.</translation>
    </message>
    <message>
        <source>Fewer bytes arrived than were announced.</source>
        <translation>Chegaram menos bytes do que o anunciado.</translation>
    </message>
    <message>
        <source>No files were chosen.</source>
        <translation>Nenhum arquivo foi escolhido.</translation>
    </message>
    <message>
        <source>The recipient could not be reached.</source>
        <translation>Não foi possível alcançar o destinatário.</translation>
    </message>
    <message>
        <source>No store folder is set.</source>
        <translation>Nenhuma pasta de armazenamento foi definida.</translation>
    </message>
    <message>
        <source>The sender runs an old version of the program.</source>
        <translation>O remetente usa uma versão antiga do programa.</translation>
    </message>
    <message>
        <source>Files sent</source>
        <translation>Arquivos enviados</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Arquivos recebidos</translation>
    </message>
    <message>
        <source>Every file went over.</source>
        <translation>Todos os arquivos foram transferidos.</translation>
    </message>
    <message>
        <source>Every file arrived in the store folder.</source>
        <translation>Todos os arquivos chegaram à pasta de armazenamento.</translation>
    </message>
    <message>
        <source>Some files were not sent</source>
        <translation>Alguns arquivos não foram enviados</translation>
    </message>
    <message>
        <source>Some files were not received</source>
        <translation>Alguns arquivos não foram recebidos</translation>
    </message>
    <message>
        <source>Sending failed</source>
        <translation>Falha no envio</translation>
    </message>
    <message>
        <source>Receiving failed</source>
        <translation>Falha no recebimento</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Wait...</source>
        <translation>Aguarde…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Analyzing selected files and foldes...</source>
        <translation>Analisando os arquivos e pastas selecionados…</translation>
    </message>
    <message>
        <source>Your IP:</source>
        <translation>Seu IP:</translation>
    </message>
    <message>
        <source>Recepient IP:</source>
        <translation>IP do destinatário:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Send file</source>
        <translation>Enviar arquivo</translation>
    </message>
    <message>
        <source>File store path:</source>
        <translation>Caminho de armazenamento:</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Selecionar arquivo</translation>
    </message>
    <message>
        <source>Request IP</source>
        <translation>Solicitar IP</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Open store folder</source>
        <translation>Abrir pasta de armazenamento</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Progresso da transferência</translation>
    </message>
    <message>
        <source>Advertisement</source>
        <translation>Anúncio</translation>
    </message>
    <message>
        <source>Selected files and folders</source>
        <translation>Arquivos e pastas selecionados</translation>
    </message>
    <message>
        <source>Files and folders</source>
        <translation>Arquivos e pastas</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Add files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Total: </translation>
    </message>
    <message>
        <source> and %d folder</source>
        <translation> e %d pasta</translation>
    </message>
    <message>
        <source> and %d folders</source>
        <translation> e %d pastas</translation>
    </message>
    <message>
        <source>Choose files</source>
        <translation>Escolher arquivos</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>%1 wants to send you %2. Accept?</source>
        <translation>%1 quer enviar %2 para você. Aceitar?</translation>
    </message>
    <message>
        <source>A computer</source>
        <translation>Um computador</translation>
    </message>
    <message>
        <source>A send is already running.</source>
        <translation>Um envio já está em andamento.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Menubar failed</source>
        <translation>Falha na barra de menus</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
</context>
<context>
    <name>StorePicker</name>
    <message>
        <source>New folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Cannot make a new folder in %1: %2</source>
        <translation>Não é possível criar uma pasta em %1: %2</translation>
    </message>
    <message>
        <source>Store folder</source>
        <translation>Pasta de armazenamento</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Selecionar pasta</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Sender using old version of program. It must be updated.</source>
        <translation>O remetente usa uma versão antiga do programa. Ela precisa ser atualizada.</translation>
    </message>
    <message>
        <source>Transfer not accepted.</source>
        <translation>Transferência não aceita.</translation>
    </message>
    <message>
        <source>Receiving complete.</source>
        <translation>Recebimento concluído.</translation>
    </message>
    <message>
        <source>Some files may not received.</source>
        <translation>Alguns arquivos talvez não tenham sido recebidos.</translation>
    </message>
    <message>
        <source>Recepient IP received</source>
        <translation>IP do destinatário recebido</translation>
    </message>
    <message>
        <source>Receiving (%1 kb/sec)</source>
        <translation>Recebendo (%1 kb/s)</translation>
    </message>
    <message>
        <source>You must set store path first.</source>
        <translation>Defina primeiro o caminho de armazenamento.</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Recebendo</translation>
    </message>
    <message>
        <source>Cannot start server</source>
        <translation>Não é possível iniciar o servidor</translation>
    </message>
    <message>
        <source>Server starting</source>
        <translation>Iniciando o servidor</translation>
    </message>
    <message>
        <source>Server running</source>
        <translation>Servidor em execução</translation>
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
        <translation>Você precisa escolher arquivos.</translation>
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
        <translation>Alguns arquivos talvez não tenham sido enviados.</translation>
    </message>
    <message>
        <source>Transfer complete.</source>
        <translation>Transferência concluída.</translation>
    </message>
</context>
</TS>
