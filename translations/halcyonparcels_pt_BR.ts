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
    <message>
        <source>Moves files and folders between two computers on one network. This is the
console form of Halcyonparcels: the same program, whose main window prints its
status line and progress here and its error messages on standard error.</source>
        <translation>Transfere arquivos e pastas entre dois computadores de uma mesma rede. Esta é a
forma de console do Halcyonparcels: o mesmo programa, cuja janela principal
escreve aqui a linha de status e o progresso, e as mensagens de erro na saída
de erro padrão.</translation>
    </message>
    <message>
        <source>Run &apos;%1 COMMAND --help&apos; for what a command does, &apos;%1 --version&apos; for the
version.</source>
        <translation>&apos;%1 COMANDO --help&apos; explica o que um comando faz,
&apos;%1 --version&apos; mostra a versão.</translation>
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
        <translation>comando desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>a opção &apos;%1&apos; não aceita valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>a opção &apos;%1&apos; precisa de um valor</translation>
    </message>
    <message>
        <source>Run &apos;%1 --help&apos; for its usage.</source>
        <translation>&apos;%1 --help&apos; mostra o uso.</translation>
    </message>
    <message>
        <source>no key pair for the secure link in %1; speaking the plain protocol only</source>
        <translation>nenhum par de chaves para o link seguro em %1; só o protocolo simples é usado</translation>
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
        <translation>Envia &quot;request&quot; por multicast (grupo UDP 239.123.126.129, porta 2904) em cada
adaptador de rede e escuta na porta TCP 2904 os anúncios de endereço com que as
cópias do programa em execução respondem, por 3 segundos ou pelos SECONDS
informados (1 a 3600). O endereço de cada par é escrito na saída padrão assim
que a resposta chega, um endereço por linha e cada endereço uma vez, também
quando uma cópia responde em vários adaptadores.

Uma cópia que ouve a solicitação coloca o endereço deste computador no campo de
destinatário, como no &quot;Solicitar IP&quot; do programa de desktop.

O status de saída é 0 quando a espera termina, também se nenhuma cópia
respondeu; então &quot;Nenhum par respondeu.&quot; é escrito na saída de erro padrão. É 1
quando não é possível escutar na porta TCP 2904 (uma cópia do programa, ou
&apos;receive&apos;, está rodando neste computador e recebe as respostas ela mesma) ou
quando nenhum adaptador de rede tem um endereço para perguntar. A descoberta
escreve suas falhas na saída padrão.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--wait takes a whole number of seconds, 1 to 3600</source>
        <translation>--wait aceita um número inteiro de segundos, de 1 a 3600</translation>
    </message>
    <message>
        <source>no network adapter has an address to ask on</source>
        <translation>nenhum adaptador de rede tem um endereço para perguntar</translation>
    </message>
    <message>
        <source>cannot listen on TCP port 2904 for the answers; is a copy of the program running on this computer?</source>
        <translation>não é possível escutar as respostas na porta TCP 2904; há uma cópia do programa rodando neste computador?</translation>
    </message>
    <message>
        <source>No peers answered.</source>
        <translation>Nenhum par respondeu.</translation>
    </message>
    <message>
        <source>List the peers on the network that answer a request.</source>
        <translation>Listar os pares da rede que respondem a uma solicitação.</translation>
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
        <translation>Lista as transferências que as cópias do programa deste usuário enviaram e
receberam (o programa de desktop e o de console), a mais recente primeiro, uma
por linha: quando começou (hora local), enviada ou recebida, o par, o que foi
transferido, como e por que terminou e, para uma transferência recebida, a pasta
em que foi armazenada.

O histórico é o banco SQLite history.sqlite em $XDG_STATE_HOME/Halcyonparcels
(por padrão ~/.local/state/Halcyonparcels); ele guarda as 10.000 transferências
mais recentes. Uma transferência é gravada quando termina, por isso falta uma que
uma falha do programa interrompe.

Opções:
  --json  em vez disso, um array JSON de objetos: id, started (milissegundos
          desde 1970, UTC), duration_ms, direction (&quot;sent&quot; ou &quot;received&quot;),
          peer, peer_name (null até o par ser pareado), files, folders, bytes
          (-1 quando desconhecido), outcome (&quot;complete&quot;, &quot;partial&quot;, &quot;failed&quot;,
          &quot;cancelled&quot;), reason, stored, conflict e selection (os caminhos
          enviados)

O status de saída é 0, ou 1 quando o histórico não pode ser aberto.
</translation>
    </message>
    <message>
        <source>takes no operands</source>
        <translation>não aceita operandos</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>List the transfers sent and received, newest first.</source>
        <translation>Listar as transferências enviadas e recebidas, a mais recente primeiro.</translation>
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
        <translation>Conecta-se à cópia do programa em ADDRESS (a janela de desktop, ou
&quot;halcyonparcels-cli receive&quot; em um terminal) e faz o pareamento com ela: os dois
computadores mostram o mesmo código de seis dígitos, derivado dos dois
certificados. Se os códigos forem iguais, responda y aqui e confirme também no
outro computador; ele passa então a ser um computador confiável com o nome que
ele mesmo se dá (ou NAME).
Um computador confiável é reconhecido pelo certificado: um que mais tarde mostra
outro certificado, ou responde sem criptografia, é recusado até ser despareado.

Opções:
  --name NAME  guardar o par com o nome NAME
</translation>
    </message>
    <message>
        <source>Lists the trusted computers: name, the start of the certificate&apos;s fingerprint,
the addresses it was last seen at, and &quot;always accept&quot; when its transfers skip
the question before receiving.
</source>
        <translation>Lista os computadores confiáveis: nome, o início da impressão digital do
certificado, os endereços em que foi visto por último e &quot;sempre aceitar&quot; quando
as transferências dele pulam a pergunta antes de receber.
</translation>
    </message>
    <message>
        <source>Forgets the trusted computer NAME; its certificate is no longer expected, and
it may be paired again.
</source>
        <translation>Esquece o computador confiável NAME; o certificado dele não é mais esperado, e
ele pode ser pareado de novo.
</translation>
    </message>
    <message>
        <source>give one ADDRESS</source>
        <translation>informe um ADDRESS</translation>
    </message>
    <message>
        <source>give one NAME</source>
        <translation>informe um NAME</translation>
    </message>
    <message>
        <source>no trusted computer named &apos;%1&apos;</source>
        <translation>nenhum computador confiável chamado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Pair with the copy at ADDRESS by a code both computers show.</source>
        <translation>Parear com a cópia em ADDRESS por um código que os dois computadores mostram.</translation>
    </message>
    <message>
        <source>List the trusted (paired) computers.</source>
        <translation>Listar os computadores confiáveis (pareados).</translation>
    </message>
    <message>
        <source>Forget the trusted computer NAME.</source>
        <translation>Esquecer o computador confiável NAME.</translation>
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
        <translation>Escuta na porta TCP 2904 em cada endereço local até Ctrl-C e armazena cada
transferência que um par envia abaixo de DIR: as pastas são criadas, um arquivo
de mesmo nome só é substituído por um completo, e o que chegou de um arquivo
interrompido fica ao lado como NAME.part.
Uma transferência é recebida por vez; uma conexão que chega nesse meio-tempo é
fechada.

Os pares encontram este computador como encontram o programa de desktop. Assim
que o servidor escuta, a linha &quot;Seu IP: ENDEREÇO&quot; mostra o endereço próprio
deste computador: o do adaptador sem fio, senão o do adaptador da rota padrão,
senão o do primeiro adaptador ativo (&quot;Seu IP: nenhum&quot; quando nenhum adaptador
tem endereço). Então &quot;notify&quot; é enviado por multicast (grupo UDP
239.123.126.129, porta 2904) em cada adaptador de rede. Um par que o ouve, ou que
envia ele mesmo &quot;notify&quot; ou &quot;request&quot;, recebe um anúncio com o endereço próprio;
o anúncio de um par aparece como &quot;IP do destinatário recebido&quot;. A descoberta
escreve suas falhas na saída padrão; com -v também as linhas de registro do
teste do adaptador sem fio.

A linha de status é escrita a cada mudança; enquanto uma transferência chega,
uma barra de progresso a acompanha em um terminal, e quando a saída não é um
terminal o progresso é escrito como uma linha a cada décimo. Quando uma
transferência termina, uma linha diz o par e o resultado: &quot;Transferência de
10.0.0.5: concluída&quot; na saída padrão, ou, na saída de erro padrão, &quot;incompleta&quot;
ou &quot;recusada&quot; com o motivo. Status que dizem que algo não foi feito (&quot;Alguns
arquivos talvez não tenham sido recebidos.&quot;) e mensagens de erro também vão para
a saída de erro padrão.

Opções:
  --store DIR  armazenar as transferências abaixo de DIR
  --on-conflict replace|keep-both
               o que um arquivo inteiro faz quando o nome já existe: substituir
               o que tem o nome, ou ficar ao lado como &quot;NAME (1).EXT&quot;,
               &quot;NAME (2).EXT&quot;, ...
  --once       terminar após a primeira transferência, com o resultado dela
               como status de saída
  -q           sem barra nem linhas de progresso
  -v           escrever também as linhas de diagnóstico do teste do adaptador
               sem fio
  --trusted-only  aceitar transferências só de computadores pareados pelo link
               seguro

Entre duas cópias do programa as transferências passam pelo link seguro (TLS
1.3, cada cópia com seu próprio certificado); outros pares são atendidos com o
protocolo simples, a menos que --trusted-only seja dado. Um computador pareado
que envia sem criptografia, ou com outro certificado, é recusado. Quando a
entrada padrão é um terminal, um pedido de pareamento (&quot;halcyonparcels-cli pair&quot;
no outro computador) mostra o código e espera y; senão, é recusado.

Quando a porta 2904 está ocupada (&quot;Erro!: Erro de bind 98 (Endereço já em
uso)&quot;), uma linha depois de &quot;Não é possível iniciar o servidor&quot; diz o que
costuma ocupá-la: outra cópia do programa, ou o serviço de usuário
halcyonparcels-receive.

Sem --on-conflict, decide a configuração do programa de desktop, lida a cada
transferência: os dois nomes são mantidos quando &quot;KeepBothNames&quot; está ligado no
arquivo de configurações, senão o arquivo é substituído. Uma transferência maior
que o espaço livre da pasta de armazenamento é recusada antes que algo seja
armazenado: &quot;Espaço insuficiente na pasta de armazenamento (precisa de TAMANHO,
TAMANHO livres)&quot;.

Ctrl-C (ou SIGTERM) termina o programa com status de saída 0, também no meio de
uma transferência, cujo arquivo recebido em parte fica então como NAME.part. Com
--once o status de saída é 0 quando essa transferência foi completa, 1 quando
não foi, e 130 após Ctrl-C.

DIR deve ser um diretório existente. Ele vale só para esta execução; a
configuração do diretório de armazenamento do programa de desktop fica como
está. Sem --store, as transferências vão para a pasta Halcyonparcels no diretório
de downloads (XDG_DOWNLOAD_DIR em $XDG_CONFIG_HOME/user-dirs.dirs, senão
~/Downloads), que é criada quando falta; o caminho dela é escrito primeiro, como
&quot;Armazenamento: DIR&quot;.
</translation>
    </message>
    <message>
        <source>Another copy of the program may be receiving on this port already: a desktop
window, another &quot;halcyonparcels-cli receive&quot;, or the user service (see
&quot;systemctl --user status halcyonparcels-receive&quot;).</source>
        <translation>Talvez outra cópia do programa já esteja recebendo nesta porta: uma janela de
desktop, outro &quot;halcyonparcels-cli receive&quot;, ou o serviço de usuário (veja
&quot;systemctl --user status halcyonparcels-receive&quot;).</translation>
    </message>
    <message>
        <source>cannot resolve &apos;%1&apos;: %2</source>
        <translation>não é possível resolver &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a directory</source>
        <translation>&apos;%1&apos; não é um diretório</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid name in this locale&apos;s encoding</source>
        <translation>&apos;%1&apos; não é um nome válido na codificação desta localidade</translation>
    </message>
    <message>
        <source>the path of &apos;%1&apos; is longer than 259 characters</source>
        <translation>o caminho de &apos;%1&apos; tem mais de 259 caracteres</translation>
    </message>
    <message>
        <source>--on-conflict takes replace or keep-both, not &apos;%1&apos;</source>
        <translation>--on-conflict aceita replace ou keep-both, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create the store folder &apos;%1&apos;</source>
        <translation>não é possível criar a pasta de armazenamento &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Store: %1</source>
        <translation>Armazenamento: %1</translation>
    </message>
    <message>
        <source>Pairing request from %1 (%2).</source>
        <translation>Pedido de pareamento de %1 (%2).</translation>
    </message>
    <message>
        <source>Your IP: %1</source>
        <translation>Seu IP: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Receive transfers into DIR until Ctrl-C.</source>
        <translation>Receber transferências em DIR até Ctrl-C.</translation>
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
        <translation>Envia os arquivos e pastas para a cópia do programa que escuta na porta TCP
2904 em ADDRESS, um endereço IPv4 com pontos ou um nome de host. Uma pasta é
enviada com tudo o que contém; o receptor a recria, com as pastas vazias, abaixo
do diretório de armazenamento. Um arquivo dado sozinho vai direto para o
diretório de armazenamento. Um nome de host mais longo que os 15 caracteres do
campo de destinatário é resolvido primeiro e o endereço dele é usado.

Com --to dado mais de uma vez, os mesmos arquivos vão para cada ADDRESS ao mesmo
tempo, uma conexão para cada. Cada linha de um envio começa então pelo
destinatário (&quot;10.0.0.5: Enviando&quot;, &quot;10.0.0.5: Erro!: Erro de conexão 111
(Conexão recusada)&quot;), cada destinatário recebe sua própria linha de resumo, e a
única barra de progresso, ou linha de progresso, mostra todos juntos: a parte de
todos os bytes a enviar que já saiu, contando como inteiro um envio que
terminou. Um endereço dado duas vezes recebe um envio só.

Cada ADDRESS é resolvido antes de qualquer envio: quando um não é nem quatro
números decimais separados por pontos nem um nome de host que se resolve, nada é
enviado a ninguém: o envio termina na hora com &quot;Erro!: Endereço inválido ADDRESS
(motivo)&quot; na saída de erro padrão, como &quot;(não são quatro números decimais
separados por pontos)&quot; para 10.77.1 ou &quot;(nome não encontrado)&quot;.

Nomes que o protocolo de transferência não consegue levar ficam de fora: um nome
com quebra de linha, retorno de carro ou &quot;\&quot;, e um nome ou caminho de pasta com
mais de 260 bytes em UTF-8 (uma pasta com tudo o que contém). Também FIFOs,
dispositivos e sockets, pastas que não podem ser listadas e um arquivo que faria
o tamanho total passar de 2^63 - 1 bytes. Cada um é citado na saída de erro
padrão com o motivo, e o envio termina então com &quot;Alguns arquivos talvez não
tenham sido enviados.&quot;.

A linha de status é escrita a cada mudança; enquanto os dados saem, uma barra de
progresso com a velocidade a acompanha em um terminal, e quando a saída não é um
terminal o progresso é escrito como uma linha a cada décimo. Uma linha de resumo
termina o envio. Status que dizem que algo não foi feito (&quot;Alguns arquivos talvez
não tenham sido enviados.&quot;, &quot;Cancelado.&quot;), os caminhos deixados de fora, as
mensagens de erro e o resumo de um envio incompleto vão para a saída de erro
padrão; todo o resto para a saída padrão. Uma falha é escrita uma vez: &quot;Erro!:
Erro de conexão 111 (Conexão recusada)&quot; na saída de erro padrão, não também como
linha de status.

Opções:
  --to ADDRESS  o computador que recebe (obrigatório; repita para mais)
  --retry N     enviar de novo, até N vezes e 2 s após cada rodada, para cada
                destinatário que não confirmou (a seleção inteira; um par
                simples não confirma nenhum arquivo isolado)
  -q            sem barra nem linhas de progresso
  -v            escrever também as linhas de diagnóstico do teste do adaptador
                sem fio

Ctrl-C interrompe o envio como o comando Parar (&quot;Cancelado.&quot;); um segundo Ctrl-C
termina o programa na hora.

O status de saída é 0 após &quot;Transferência concluída.&quot;, 130 após Ctrl-C e 1
quando o envio falhou ou não foi completo (&quot;Alguns arquivos talvez não tenham
sido enviados.&quot;). Com vários destinatários, é 0 só quando todos confirmaram a
transferência inteira; Ctrl-C interrompe todos os envios. Com --retry N o status
é 0 quando cada destinatário confirmou em alguma das rodadas; um envio cujos
arquivos não podem ser enviados como estão (nomes deixados de fora) não é
repetido.

Cada envio é registrado no histórico (halcyonparcels-cli history).
</translation>
    </message>
    <message>
        <source>Not sent: %1: %2</source>
        <translation>Não enviado: %1: %2</translation>
    </message>
    <message>
        <source>Not stored by the peer: %1</source>
        <translation>Não armazenado pelo par: %1</translation>
    </message>
    <message>
        <source>--to ADDRESS is required</source>
        <translation>--to ADDRESS é obrigatório</translation>
    </message>
    <message>
        <source>--retry takes a number of times from 0 to 999</source>
        <translation>--retry aceita um número de vezes de 0 a 999</translation>
    </message>
    <message>
        <source>nothing to send: give one or more paths</source>
        <translation>nada a enviar: informe um ou mais caminhos</translation>
    </message>
    <message>
        <source>cannot send &apos;%1&apos;: no such file or directory</source>
        <translation>não é possível enviar &apos;%1&apos;: arquivo ou diretório inexistente</translation>
    </message>
    <message>
        <source>Send files and folders to the peer at ADDRESS.</source>
        <translation>Enviar arquivos e pastas para o par em ADDRESS.</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>concluída</translation>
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
        <translation>endereço</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>Sent %1 file, %2 in %3 (%4/s)</source>
        <translation>%1 arquivo enviado, %2 em %3 (%4/s)</translation>
    </message>
    <message>
        <source>Sent %1 files, %2 in %3 (%4/s)</source>
        <translation>%1 arquivos enviados, %2 em %3 (%4/s)</translation>
    </message>
    <message>
        <source>Sent %1 of %2 file, %3 in %4 (%5/s)</source>
        <translation>%1 de %2 arquivo enviados, %3 em %4 (%5/s)</translation>
    </message>
    <message>
        <source>Sent %1 of %2 files, %3 in %4 (%5/s)</source>
        <translation>%1 de %2 arquivos enviados, %3 em %4 (%5/s)</translation>
    </message>
    <message>
        <source>, %1 left out</source>
        <translation>, %1 deixados de fora</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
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
        <translation>Uso: halcyonparcels [OPÇÃO...] [ARQUIVO...]

Transfere arquivos e pastas entre dois computadores de uma mesma rede. Cada
ARQUIVO (um arquivo ou uma pasta) já começa selecionado para envio.

Opções:
  -h, --help  mostrar esta ajuda e sair
  --version   mostrar a versão e sair
  --          fim das opções: todo argumento depois dele é um ARQUIVO

As opções do próprio Qt, como -platform NOME, também são aceitas.

Só uma cópia roda por usuário. Quando uma já está rodando, ela vem para a frente
e adiciona à seleção os ARQUIVOS do novo início.

halcyonparcels-cli é a forma de console do programa.
</translation>
    </message>
    <message>
        <source>no display (neither DISPLAY nor WAYLAND_DISPLAY is set).
Use halcyonparcels-cli on a console, or run it under xvfb-run.</source>
        <translation>sem tela (nem DISPLAY nem WAYLAND_DISPLAY está definido).
Use o halcyonparcels-cli em um console, ou rode-o com xvfb-run.</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Socket error (%d) on %s</source>
        <translation>Erro de socket (%d) em %s</translation>
    </message>
    <message>
        <source>Reuse address error (%d) on %s</source>
        <translation>Erro ao reutilizar o endereço (%d) em %s</translation>
    </message>
    <message>
        <source>Bind error (%d) on %s</source>
        <translation>Erro de bind (%d) em %s</translation>
    </message>
    <message>
        <source>Add membership error (%d) on %s</source>
        <translation>Erro ao entrar no grupo multicast (%d) em %s</translation>
    </message>
    <message>
        <source>Multicast error (%d) on %s</source>
        <translation>Erro de multicast (%d) em %s</translation>
    </message>
    <message>
        <source>GetAdaptersInfo failed with error: %d
</source>
        <translation>GetAdaptersInfo falhou com o erro: %d
</translation>
    </message>
    <message>
        <source>Sending error (%d) on %s</source>
        <translation>Erro de envio (%d) em %s</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>error %1</source>
        <translation>erro %1</translation>
    </message>
    <message>
        <source>name not found</source>
        <translation>nome não encontrado</translation>
    </message>
    <message>
        <source>temporary failure in name resolution</source>
        <translation>falha temporária na resolução de nomes</translation>
    </message>
    <message>
        <source>system error in name resolution</source>
        <translation>erro do sistema na resolução de nomes</translation>
    </message>
    <message>
        <source>name resolution failed</source>
        <translation>a resolução de nomes falhou</translation>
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
    <message>
        <source>no folder is set</source>
        <translation>nenhuma pasta definida</translation>
    </message>
    <message>
        <source>no file manager to show it in</source>
        <translation>nenhum gerenciador de arquivos para mostrá-la</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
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
    <message>
        <source>Secure link</source>
        <translation>Conexão segura</translation>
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
    <message>
        <source>&apos;%1&apos; does not exist; it is not selected</source>
        <translation>&apos;%1&apos; não existe; não foi selecionado</translation>
    </message>
    <message>
        <source>the path of &apos;%1&apos; is longer than 259 bytes; it is not selected</source>
        <translation>o caminho de &apos;%1&apos; tem mais de 259 bytes; não foi selecionado</translation>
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
    <message>
        <source>its name holds a line feed or carriage return, which the transfer protocol cannot carry</source>
        <translation>o nome contém uma quebra de linha ou um retorno de carro, que o protocolo de transferência não consegue levar</translation>
    </message>
    <message>
        <source>its name holds &quot;\&quot;, which the transfer protocol reads as a folder separator</source>
        <translation>o nome contém &quot;\&quot;, que o protocolo de transferência lê como separador de pastas</translation>
    </message>
    <message>
        <source>its name is longer than the 260 bytes the transfer protocol carries</source>
        <translation>o nome passa dos 260 bytes que o protocolo de transferência leva</translation>
    </message>
    <message>
        <source>its folder path is longer than the 260 bytes the transfer protocol carries</source>
        <translation>o caminho da pasta passa dos 260 bytes que o protocolo de transferência leva</translation>
    </message>
    <message>
        <source>not a regular file (a FIFO, device or socket)</source>
        <translation>não é um arquivo comum (um FIFO, dispositivo ou socket)</translation>
    </message>
    <message>
        <source>the folder cannot be listed</source>
        <translation>a pasta não pode ser listada</translation>
    </message>
    <message>
        <source>the total size of the send would pass 2^63 - 1 bytes</source>
        <translation>o tamanho total do envio passaria de 2^63 - 1 bytes</translation>
    </message>
    <message>
        <source>a link to a folder, which a send does not follow</source>
        <translation>um link para uma pasta, que um envio não segue</translation>
    </message>
    <message>
        <source>another entry has the same name</source>
        <translation>outra entrada tem o mesmo nome</translation>
    </message>
    <message>
        <source>it could not be read when its turn came</source>
        <translation>não pôde ser lido quando chegou a vez dele</translation>
    </message>
    <message>
        <source>Invalid address %1 (%2)</source>
        <translation>Endereço inválido %1 (%2)</translation>
    </message>
    <message>
        <source>Connect error %1 (%2)</source>
        <translation>Erro de conexão %1 (%2)</translation>
    </message>
    <message>
        <source>not four dotted decimal numbers</source>
        <translation>não são quatro números decimais separados por pontos</translation>
    </message>
    <message>
        <source>Error listen %1 (%2)</source>
        <translation>Erro de listen %1 (%2)</translation>
    </message>
    <message>
        <source>Error bind %1 (%2)</source>
        <translation>Erro de bind %1 (%2)</translation>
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
