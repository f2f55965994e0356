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
    <message>
        <source>plain</source>
        <translation>sem criptografia</translation>
    </message>
    <message>
        <source>secure, with %1</source>
        <translation>seguro, com %1</translation>
    </message>
    <message>
        <source>secure</source>
        <translation>seguro</translation>
    </message>
    <message>
        <source>Pairing request from %1 (%2) refused: nobody here can confirm its code</source>
        <translation>Pedido de pareamento de %1 (%2) recusado: ninguém aqui pode confirmar o código</translation>
    </message>
    <message>
        <source>sent to %1</source>
        <translation>enviado para %1</translation>
    </message>
    <message>
        <source>received from %1</source>
        <translation>recebido de %1</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 arquivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 arquivos</translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 pasta</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 pastas</translation>
    </message>
    <message>
        <source>, into %1</source>
        <translation>, em %1</translation>
    </message>
    <message>
        <source>No transfers recorded.</source>
        <translation>Nenhuma transferência registrada.</translation>
    </message>
    <message>
        <source>Pairing with %1 (%2).</source>
        <translation>Pareando com %1 (%2).</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Código: %1</translation>
    </message>
    <message>
        <source>Does the other computer show the same code? [y/N]</source>
        <translation>O outro computador mostra o mesmo código? [y/N]</translation>
    </message>
    <message>
        <source>This computer: %1</source>
        <translation>Este computador: %1</translation>
    </message>
    <message>
        <source>Paired with %1.</source>
        <translation>Pareado com %1.</translation>
    </message>
    <message>
        <source>Not paired.</source>
        <translation>Não pareado.</translation>
    </message>
    <message>
        <source>Not paired: the other computer did not confirm.</source>
        <translation>Não pareado: o outro computador não confirmou.</translation>
    </message>
    <message>
        <source>No trusted computers.</source>
        <translation>Nenhum computador confiável.</translation>
    </message>
    <message>
        <source>always accept</source>
        <translation>sempre aceitar</translation>
    </message>
    <message>
        <source>Unpaired %1.</source>
        <translation>%1 despareado.</translation>
    </message>
    <message>
        <source>not enough room in the store folder</source>
        <translation>espaço insuficiente na pasta de armazenamento</translation>
    </message>
    <message>
        <source>a file&apos;s content did not match its hash; it was kept as NAME.part</source>
        <translation>o conteúdo de um arquivo não correspondeu ao hash; ele foi mantido como NAME.part</translation>
    </message>
    <message>
        <source>declined by the peer</source>
        <translation>recusado pelo par</translation>
    </message>
    <message>
        <source>the paired peer showed another certificate</source>
        <translation>o par pareado mostrou outro certificado</translation>
    </message>
    <message>
        <source>the paired peer answered only the plain protocol</source>
        <translation>o par pareado respondeu apenas com o protocolo sem criptografia</translation>
    </message>
    <message>
        <source>the peer speaks only the plain protocol (secure peers only)</source>
        <translation>o par fala apenas o protocolo sem criptografia (somente pares seguros)</translation>
    </message>
    <message>
        <source>the secure link failed</source>
        <translation>o link seguro falhou</translation>
    </message>
    <message>
        <source>Sending again: the whole selection (a plain peer confirms no single file).</source>
        <translation>Enviando novamente: toda a seleção (um par sem criptografia não confirma arquivos individuais).</translation>
    </message>
    <message>
        <source>Sending again: only what did not arrive; partial files resume.</source>
        <translation>Enviando novamente: só o que não chegou; arquivos parciais são retomados.</translation>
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
        <translation>Quando</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Peer</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>What</source>
        <translation>O quê</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Stored in</source>
        <translation>Armazenado em</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Choose a transfer in the list first.</source>
        <translation>Escolha primeiro uma transferência na lista.</translation>
    </message>
    <message>
        <source>Only a sent transfer can be sent again.</source>
        <translation>Só uma transferência enviada pode ser enviada novamente.</translation>
    </message>
    <message>
        <source>Sending again: the whole selection (a plain peer confirms no single file).</source>
        <translation>Enviando novamente: toda a seleção (um par sem criptografia não confirma arquivos individuais).</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 arquivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 arquivos</translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 pasta</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 pastas</translation>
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
    <message>
        <source>A file did not match what was sent; it was kept as a .part file.</source>
        <translation>Um arquivo não correspondeu ao que foi enviado; ele foi mantido como arquivo .part.</translation>
    </message>
    <message>
        <source>The recipient declined the files.</source>
        <translation>O destinatário recusou os arquivos.</translation>
    </message>
    <message>
        <source>A trusted computer showed another certificate.</source>
        <translation>Um computador confiável mostrou outro certificado.</translation>
    </message>
    <message>
        <source>A trusted computer answered without the secure link.</source>
        <translation>Um computador confiável respondeu sem o link seguro.</translation>
    </message>
    <message>
        <source>The other computer does not speak the secure link.</source>
        <translation>O outro computador não suporta o link seguro.</translation>
    </message>
    <message>
        <source>The secure connection broke down.</source>
        <translation>A conexão segura caiu.</translation>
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
        <translation>Pareando com %1. Pareie só se a tela dele mostrar o mesmo código:</translation>
    </message>
    <message>
        <source>Its certificate: %1</source>
        <translation>Certificado: %1</translation>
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
    <message>
        <source>Trusted computers</source>
        <translation>Computadores confiáveis</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Enviar novamente</translation>
    </message>
    <message>
        <source>Also send to (select one or more):</source>
        <translation>Também para (um ou mais):</translation>
    </message>
    <message>
        <source>Transfers in this run:</source>
        <translation>Transferências desta sessão:</translation>
    </message>
    <message>
        <source>Keep both when a name is taken</source>
        <translation>Manter ambos se o nome já existir</translation>
    </message>
    <message>
        <source>Pair with...</source>
        <translation>Parear com...</translation>
    </message>
    <message>
        <source>Secure peers only</source>
        <translation>Somente pares seguros</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Also send to</source>
        <translation>Enviar também para</translation>
    </message>
    <message>
        <source>Transfers in this run</source>
        <translation>Transferências desta sessão</translation>
    </message>
    <message>
        <source>Pair with a computer</source>
        <translation>Parear com um computador</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Parear</translation>
    </message>
    <message>
        <source>No computer is paired yet.</source>
        <translation>Nenhum computador pareado ainda.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Always accept</source>
        <translation>Sempre aceitar</translation>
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
    <message>
        <source>Enter the address of the computer to pair with.</source>
        <translation>Digite o endereço do computador a parear.</translation>
    </message>
    <message>
        <source>When a name is taken: keep both.</source>
        <translation>Se o nome já existir: manter ambos.</translation>
    </message>
    <message>
        <source>When a name is taken: replace the file there.</source>
        <translation>Se o nome já existir: substituir o arquivo.</translation>
    </message>
    <message>
        <source>Nothing to send again: every recipient confirmed.</source>
        <translation>Nada a reenviar: todos os destinatários confirmaram.</translation>
    </message>
    <message>
        <source>A pairing is already running.</source>
        <translation>Já há um pareamento em andamento.</translation>
    </message>
    <message>
        <source>Pairing with %1...</source>
        <translation>Pareando com %1...</translation>
    </message>
    <message>
        <source>Paired with %1.</source>
        <translation>Pareado com %1.</translation>
    </message>
    <message>
        <source>Pairing refused.</source>
        <translation>Pareamento recusado.</translation>
    </message>
    <message>
        <source>Pairing declined by %1.</source>
        <translation>Pareamento recusado por %1.</translation>
    </message>
    <message>
        <source>%1 cannot pair: it speaks only the plain protocol.</source>
        <translation>%1 não pode parear: fala apenas o protocolo sem criptografia.</translation>
    </message>
    <message>
        <source>Pairing with %1 failed.</source>
        <translation>O pareamento com %1 falhou.</translation>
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
    <message>
        <source>Refused a transfer from %1 (%2): it is paired with this computer but sent without encryption.</source>
        <translation>Transferência de %1 (%2) recusada: ele está pareado com este computador, mas enviou sem criptografia.</translation>
    </message>
    <message>
        <source>Refused a transfer from %1: it speaks only the plain protocol, and this computer takes secure peers only.</source>
        <translation>Transferência de %1 recusada: ele fala apenas o protocolo sem criptografia, e este computador aceita somente pares seguros.</translation>
    </message>
    <message>
        <source>Refused a transfer from %1: it is not paired with this computer, and only paired computers may send.</source>
        <translation>Transferência de %1 recusada: ele não está pareado com este computador, e só computadores pareados podem enviar.</translation>
    </message>
    <message>
        <source>Paired with %1</source>
        <translation>Pareado com %1</translation>
    </message>
    <message>
        <source>Not paired.</source>
        <translation>Não pareado.</translation>
    </message>
    <message>
        <source>Secure connection to %1 failed: %2</source>
        <translation>A conexão segura com %1 falhou: %2</translation>
    </message>
    <message>
        <source>Declined by %1.</source>
        <translation>Recusado por %1.</translation>
    </message>
    <message>
        <source>Refused: %1 (%2) shows another certificate than the one paired with this computer. Someone may be in between. Unpair %1 to accept the new certificate.</source>
        <translation>Recusado: %1 (%2) mostra outro certificado, diferente do pareado com este computador. Alguém pode estar no meio. Despareie %1 para aceitar o novo certificado.</translation>
    </message>
    <message>
        <source>Refused: %1 (%2) answers only without encryption, but it is paired with this computer. Unpair it to send to it anyway.</source>
        <translation>Recusado: %1 (%2) responde apenas sem criptografia, mas está pareado com este computador. Despareie-o para enviar mesmo assim.</translation>
    </message>
    <message>
        <source>Refused: %1 speaks only the plain protocol, and this computer sends to secure peers only.</source>
        <translation>Recusado: %1 fala apenas o protocolo sem criptografia, e este computador envia somente a pares seguros.</translation>
    </message>
    <message>
        <source>This computer has no key pair for the secure link.</source>
        <translation>Este computador não tem par de chaves para o link seguro.</translation>
    </message>
    <message>
        <source>Connect error: the connection to %1 ended.</source>
        <translation>Erro de conexão: a conexão com %1 terminou.</translation>
    </message>
    <message>
        <source>%1 does not speak the secure link: it cannot be paired.</source>
        <translation>%1 não suporta o link seguro: não pode ser pareado.</translation>
    </message>
    <message>
        <source>The connection to %1 ended during pairing.</source>
        <translation>A conexão com %1 terminou durante o pareamento.</translation>
    </message>
    <message>
        <source>Not enough room in the store folder (needs %1, %2 free)</source>
        <translation>Espaço insuficiente na pasta de armazenamento (precisa de %1, %2 livres)</translation>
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
        <translation>Recebido</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Peer</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>What</source>
        <translation>O quê</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>a file could not be read or stored</source>
        <translation>um arquivo não pôde ser lido ou armazenado</translation>
    </message>
    <message>
        <source>a file changed while it went out</source>
        <translation>um arquivo mudou durante o envio</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>a conexão foi perdida</translation>
    </message>
    <message>
        <source>fewer bytes than announced</source>
        <translation>menos bytes que o anunciado</translation>
    </message>
    <message>
        <source>files were left out</source>
        <translation>arquivos foram deixados de fora</translation>
    </message>
    <message>
        <source>the receiver did not confirm</source>
        <translation>o receptor não confirmou</translation>
    </message>
    <message>
        <source>the peer stopped answering</source>
        <translation>o par parou de responder</translation>
    </message>
    <message>
        <source>more than the accepted size</source>
        <translation>mais que o tamanho aceito</translation>
    </message>
    <message>
        <source>another send was running</source>
        <translation>outro envio estava em andamento</translation>
    </message>
    <message>
        <source>nothing to send</source>
        <translation>nada a enviar</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>sem conexão</translation>
    </message>
    <message>
        <source>busy with another transfer</source>
        <translation>ocupado com outra transferência</translation>
    </message>
    <message>
        <source>no store folder</source>
        <translation>sem pasta de armazenamento</translation>
    </message>
    <message>
        <source>another version of the program</source>
        <translation>outra versão do programa</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>recusado</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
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
        <translation>Recusado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Refused (%1)</source>
        <translation>Recusado (%1)</translation>
    </message>
    <message>
        <source>Failed (%1)</source>
        <translation>Falhou (%1)</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Address received</source>
        <translation>Endereço recebido</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e mais %2</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Recebendo</translation>
    </message>
    <message>
        <source>Sending to %1 recipients: %2 complete, %3 running</source>
        <translation>Enviando para %1 destinatários: %2 concluídos, %3 em andamento</translation>
    </message>
    <message>
        <source>Transfer complete to all %1 recipients.</source>
        <translation>Transferência concluída para todos os %1 destinatários.</translation>
    </message>
    <message>
        <source>Sent to %1 of %2 recipients; Send again sends to the %3 that did not confirm.</source>
        <translation>Enviado para %1 de %2 destinatários; Enviar novamente envia para os %3 que não confirmaram.</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
</context>
<context>
    <name>Trusted</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Impressão digital</translation>
    </message>
    <message>
        <source>Last address</source>
        <translation>Último endereço</translation>
    </message>
    <message>
        <source>Always accept</source>
        <translation>Sempre aceitar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>A trusted computer needs a name.</source>
        <translation>Um computador confiável precisa de um nome.</translation>
    </message>
    <message>
        <source>Another trusted computer is called %1.</source>
        <translation>Outro computador confiável já se chama %1.</translation>
    </message>
</context>
</TS>
