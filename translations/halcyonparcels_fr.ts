<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Console</name>
    <message>
        <source>Progress: %1%</source>
        <translation>Progression : %1 %</translation>
    </message>
    <message>
        <source>a file vanished, could not be read or could not be stored</source>
        <translation>un fichier a disparu, n’a pas pu être lu ou n’a pas pu être enregistré</translation>
    </message>
    <message>
        <source>a file changed its size while it went out</source>
        <translation>un fichier a changé de taille pendant l’envoi</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>la connexion a été perdue</translation>
    </message>
    <message>
        <source>fewer bytes went over than announced</source>
        <translation>moins d’octets transférés qu’annoncé</translation>
    </message>
    <message>
        <source>the receiver did not confirm that it stored everything</source>
        <translation>le destinataire n’a pas confirmé avoir tout enregistré</translation>
    </message>
    <message>
        <source>the peer stopped answering</source>
        <translation>l’autre ordinateur a cessé de répondre</translation>
    </message>
    <message>
        <source>the sender sent more than the size that was accepted</source>
        <translation>l’expéditeur a envoyé plus que la taille acceptée</translation>
    </message>
    <message>
        <source>files or folders were left out</source>
        <translation>des fichiers ou dossiers ont été omis</translation>
    </message>
    <message>
        <source>another send is running</source>
        <translation>un autre envoi est en cours</translation>
    </message>
    <message>
        <source>nothing to send</source>
        <translation>rien à envoyer</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>pas de connexion</translation>
    </message>
    <message>
        <source>another transfer was being received</source>
        <translation>un autre transfert était en cours de réception</translation>
    </message>
    <message>
        <source>no store directory</source>
        <translation>pas de dossier de stockage</translation>
    </message>
    <message>
        <source>the sender speaks another version of the protocol</source>
        <translation>l’expéditeur parle une autre version du protocole</translation>
    </message>
    <message>
        <source>not accepted (AskBeforeReceiving is on, and nobody here can answer)</source>
        <translation>non accepté (AskBeforeReceiving est activé et personne ici ne peut répondre)</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Transfer from %1: complete</source>
        <translation>Transfert depuis %1 : complet</translation>
    </message>
    <message>
        <source>Transfer from %1: not complete (%2)</source>
        <translation>Transfert depuis %1 : incomplet (%2)</translation>
    </message>
    <message>
        <source>Transfer from %1: refused (%2)</source>
        <translation>Transfert depuis %1 : refusé (%2)</translation>
    </message>
    <message>
        <source>Transfer from %1: stopped</source>
        <translation>Transfert depuis %1 : arrêté</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>non chiffré</translation>
    </message>
    <message>
        <source>secure, with %1</source>
        <translation>sécurisé, avec %1</translation>
    </message>
    <message>
        <source>secure</source>
        <translation>sécurisé</translation>
    </message>
    <message>
        <source>Pairing request from %1 (%2) refused: nobody here can confirm its code</source>
        <translation>Demande d&apos;appairage de %1 (%2) refusée : personne ici ne peut confirmer son code</translation>
    </message>
    <message>
        <source>sent to %1</source>
        <translation>envoyé à %1</translation>
    </message>
    <message>
        <source>received from %1</source>
        <translation>reçu de %1</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 fichier</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 fichiers</translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 dossier</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 dossiers</translation>
    </message>
    <message>
        <source>, into %1</source>
        <translation>, dans %1</translation>
    </message>
    <message>
        <source>No transfers recorded.</source>
        <translation>Aucun transfert enregistré.</translation>
    </message>
    <message>
        <source>Pairing with %1 (%2).</source>
        <translation>Appairage avec %1 (%2).</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Code : %1</translation>
    </message>
    <message>
        <source>Does the other computer show the same code? [y/N]</source>
        <translation>L&apos;autre ordinateur affiche-t-il le même code ? [y/N]</translation>
    </message>
    <message>
        <source>This computer: %1</source>
        <translation>Cet ordinateur : %1</translation>
    </message>
    <message>
        <source>Paired with %1.</source>
        <translation>Appairé avec %1.</translation>
    </message>
    <message>
        <source>Not paired.</source>
        <translation>Non appairé.</translation>
    </message>
    <message>
        <source>Not paired: the other computer did not confirm.</source>
        <translation>Non appairé : l&apos;autre ordinateur n&apos;a pas confirmé.</translation>
    </message>
    <message>
        <source>No trusted computers.</source>
        <translation>Aucun ordinateur de confiance.</translation>
    </message>
    <message>
        <source>always accept</source>
        <translation>toujours accepter</translation>
    </message>
    <message>
        <source>Unpaired %1.</source>
        <translation>%1 n&apos;est plus appairé.</translation>
    </message>
    <message>
        <source>not enough room in the store folder</source>
        <translation>pas assez de place dans le dossier de stockage</translation>
    </message>
    <message>
        <source>a file&apos;s content did not match its hash; it was kept as NAME.part</source>
        <translation>le contenu d&apos;un fichier ne correspondait pas à son empreinte ; il a été gardé sous NAME.part</translation>
    </message>
    <message>
        <source>declined by the peer</source>
        <translation>refusé par le pair</translation>
    </message>
    <message>
        <source>the paired peer showed another certificate</source>
        <translation>le pair appairé a présenté un autre certificat</translation>
    </message>
    <message>
        <source>the paired peer answered only the plain protocol</source>
        <translation>le pair appairé n&apos;a répondu qu&apos;en protocole non chiffré</translation>
    </message>
    <message>
        <source>the peer speaks only the plain protocol (secure peers only)</source>
        <translation>le pair ne parle que le protocole non chiffré (pairs sécurisés uniquement)</translation>
    </message>
    <message>
        <source>the secure link failed</source>
        <translation>la liaison sécurisée a échoué</translation>
    </message>
    <message>
        <source>Sending again: the whole selection (a plain peer confirms no single file).</source>
        <translation>Nouvel envoi : toute la sélection (un pair non chiffré ne confirme aucun fichier isolé).</translation>
    </message>
    <message>
        <source>Sending again: only what did not arrive; partial files resume.</source>
        <translation>Nouvel envoi : seulement ce qui n&apos;est pas arrivé ; les fichiers partiels reprennent.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Moves files and folders between two computers on one network. This is the
console form of Halcyonparcels: the same program, whose main window prints its
status line and progress here and its error messages on standard error.</source>
        <translation>Transfère des fichiers et des dossiers entre deux ordinateurs d’un même réseau.
C’est la forme console de Halcyonparcels : le même programme, dont la fenêtre
principale affiche ici sa ligne d’état et sa progression, et ses messages
d’erreur sur la sortie d’erreur standard.</translation>
    </message>
    <message>
        <source>Run &apos;%1 COMMAND --help&apos; for what a command does, &apos;%1 --version&apos; for the
version.</source>
        <translation>&apos;%1 COMMANDE --help&apos; dit ce que fait une commande,
&apos;%1 --version&apos; donne la version.</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [ARGUMENTS]</source>
        <translation>Utilisation : %1 COMMANDE [ARGUMENTS]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3</source>
        <translation>Utilisation : %1 %2 %3</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l’option &apos;%1&apos; ne prend pas de valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l’option &apos;%1&apos; demande une valeur</translation>
    </message>
    <message>
        <source>Run &apos;%1 --help&apos; for its usage.</source>
        <translation>&apos;%1 --help&apos; donne son utilisation.</translation>
    </message>
    <message>
        <source>no key pair for the secure link in %1; speaking the plain protocol only</source>
        <translation>pas de paire de clés pour le lien sécurisé dans %1 ; seul le protocole simple est parlé</translation>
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
        <translation>Envoie « request » en multidiffusion (groupe UDP 239.123.126.129, port 2904) sur
chaque carte réseau et écoute sur le port TCP 2904 les annonces d’adresse par
lesquelles les copies du programme en marche répondent, pendant 3 secondes ou
les SECONDS données (1 à 3600). L’adresse de chaque pair est écrite sur la
sortie standard dès que sa réponse arrive, une adresse par ligne et chaque
adresse une fois, même quand une copie répond sur plusieurs cartes.

Une copie qui entend la demande met l’adresse de cet ordinateur dans son champ
de destinataire, comme pour « Demander l’IP » du programme de bureau.

Le code de sortie est 0 une fois l’attente finie, même si aucune copie n’a
répondu ; « Aucun pair n’a répondu. » est alors écrit sur la sortie d’erreur
standard. Il est 1 quand le port TCP 2904 ne peut pas être écouté (une copie du
programme, ou &apos;receive&apos;, tourne sur cet ordinateur et reçoit elle-même les
réponses) ou quand aucune carte réseau n’a d’adresse par laquelle demander. La
découverte écrit ses échecs sur la sortie standard.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--wait takes a whole number of seconds, 1 to 3600</source>
        <translation>--wait prend un nombre entier de secondes, de 1 à 3600</translation>
    </message>
    <message>
        <source>no network adapter has an address to ask on</source>
        <translation>aucune carte réseau n’a d’adresse par laquelle demander</translation>
    </message>
    <message>
        <source>cannot listen on TCP port 2904 for the answers; is a copy of the program running on this computer?</source>
        <translation>impossible d’écouter les réponses sur le port TCP 2904 ; une copie du programme tourne-t-elle sur cet ordinateur ?</translation>
    </message>
    <message>
        <source>No peers answered.</source>
        <translation>Aucun pair n’a répondu.</translation>
    </message>
    <message>
        <source>List the peers on the network that answer a request.</source>
        <translation>Lister les pairs du réseau qui répondent à une demande.</translation>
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
        <translation>Liste les transferts que les copies du programme de cet utilisateur ont
envoyés et reçus (le programme de bureau comme le programme console), du plus
récent au plus ancien, un par ligne : quand il a commencé (heure locale), envoyé
ou reçu, le pair, ce qui est passé, comment et pourquoi il a fini, et pour un
transfert reçu le dossier où il a été stocké.

L’historique est la base SQLite history.sqlite dans
$XDG_STATE_HOME/Halcyonparcels (par défaut ~/.local/state/Halcyonparcels) ; elle
garde les 10 000 transferts les plus récents. Un transfert est écrit quand il
finit, si bien qu’un transfert interrompu par un plantage manque.

Options :
  --json  à la place, un tableau JSON d’objets : id, started (millisecondes
          depuis 1970, UTC), duration_ms, direction (&quot;sent&quot; ou &quot;received&quot;),
          peer, peer_name (null tant que le pair n’est pas appairé), files,
          folders, bytes (-1 si inconnu), outcome (&quot;complete&quot;, &quot;partial&quot;,
          &quot;failed&quot;, &quot;cancelled&quot;), reason, stored, conflict et selection (les
          chemins envoyés)

Le code de sortie est 0, ou 1 quand l’historique ne peut pas être ouvert.
</translation>
    </message>
    <message>
        <source>takes no operands</source>
        <translation>ne prend pas d’opérande</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d’ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>List the transfers sent and received, newest first.</source>
        <translation>Lister les transferts envoyés et reçus, du plus récent au plus ancien.</translation>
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
        <translation>Se connecte à la copie du programme à ADDRESS (sa fenêtre de bureau, ou
« halcyonparcels-cli receive » dans un terminal) et s’appaire avec elle : les
deux ordinateurs affichent le même code à six chiffres, tiré des deux
certificats. Si les codes correspondent, répondez y ici et confirmez aussi sur
l’autre ordinateur ; il est alors gardé comme ordinateur de confiance sous le
nom qu’il se donne (ou NAME).
Un ordinateur de confiance est reconnu à son certificat : celui qui présente
plus tard un autre certificat, ou répond sans chiffrement, est refusé jusqu’à
ce qu’il soit désappairé.

Options :
  --name NAME  garder le pair sous le nom NAME
</translation>
    </message>
    <message>
        <source>Lists the trusted computers: name, the start of the certificate&apos;s fingerprint,
the addresses it was last seen at, and &quot;always accept&quot; when its transfers skip
the question before receiving.
</source>
        <translation>Liste les ordinateurs de confiance : nom, début de l’empreinte du certificat,
adresses où il a été vu en dernier, et « toujours accepter » quand ses
transferts sautent la question avant réception.
</translation>
    </message>
    <message>
        <source>Forgets the trusted computer NAME; its certificate is no longer expected, and
it may be paired again.
</source>
        <translation>Oublie l’ordinateur de confiance NAME ; son certificat n’est plus attendu, et
il peut être appairé à nouveau.
</translation>
    </message>
    <message>
        <source>give one ADDRESS</source>
        <translation>indiquez une ADDRESS</translation>
    </message>
    <message>
        <source>give one NAME</source>
        <translation>indiquez un NAME</translation>
    </message>
    <message>
        <source>no trusted computer named &apos;%1&apos;</source>
        <translation>aucun ordinateur de confiance nommé &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Pair with the copy at ADDRESS by a code both computers show.</source>
        <translation>S’appairer avec la copie à ADDRESS par un code que les deux ordinateurs affichent.</translation>
    </message>
    <message>
        <source>List the trusted (paired) computers.</source>
        <translation>Lister les ordinateurs de confiance (appairés).</translation>
    </message>
    <message>
        <source>Forget the trusted computer NAME.</source>
        <translation>Oublier l’ordinateur de confiance NAME.</translation>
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
        <translation>Écoute sur le port TCP 2904 sur chaque adresse locale jusqu’à Ctrl-C et stocke
chaque transfert qu’un pair envoie sous DIR : ses dossiers sont créés, un
fichier de même nom n’est remplacé que par un fichier complet, et ce qui est
arrivé d’un fichier interrompu est gardé à côté sous NAME.part.
Un seul transfert est reçu à la fois ; une connexion qui arrive entre-temps est
fermée.

Les pairs trouvent cet ordinateur comme ils trouvent le programme de bureau. Dès
que le serveur écoute, la ligne « Votre IP : ADRESSE » donne l’adresse propre de
cet ordinateur : celle de sa carte sans fil, sinon celle de la carte de la route
par défaut, sinon celle de la première carte active (« Votre IP : aucune » quand
aucune carte n’a d’adresse). Puis « notify » est envoyé en multidiffusion (groupe
UDP 239.123.126.129, port 2904) sur chaque carte réseau. Un pair qui l’entend,
ou qui envoie lui-même « notify » ou « request », reçoit une annonce avec
l’adresse propre ; l’annonce d’un pair est affichée comme « IP du destinataire
reçue ». La découverte écrit ses échecs sur la sortie standard ; les lignes du
test de la carte sans fil y sont aussi écrites avec -v.

La ligne d’état est écrite à chaque changement ; pendant qu’un transfert arrive,
une barre de progression la suit dans un terminal, et quand la sortie n’est pas
un terminal la progression est écrite en ligne à chaque dixième. Quand un
transfert a fini, une ligne donne son pair et son issue : « Transfert depuis
10.0.0.5 : complet » sur la sortie standard, ou, sur la sortie d’erreur
standard, « incomplet » ou « refusé » avec la raison. Les états qui disent que
quelque chose n’a pas été fait (« Certains fichiers n’ont peut-être pas été
reçus. ») et les messages d’erreur vont aussi sur la sortie d’erreur standard.

Options :
  --store DIR  stocker les transferts sous DIR
  --on-conflict replace|keep-both
               ce que fait un fichier entier quand son nom est pris : remplacer
               celui qui le porte, ou se mettre à côté sous « NAME (1).EXT »,
               « NAME (2).EXT », ...
  --once       finir après le premier transfert, avec son issue comme code
               de sortie
  -q           ni barre ni lignes de progression
  -v           écrire aussi les lignes de diagnostic du test de la carte sans fil
  --trusted-only  n’accepter que les transferts d’ordinateurs appairés par le
               lien sécurisé

Entre deux copies du programme, les transferts passent par le lien sécurisé
(TLS 1.3, chaque copie avec son propre certificat) ; les autres pairs sont servis
avec le protocole simple, sauf avec --trusted-only. Un ordinateur appairé qui
envoie sans chiffrement, ou avec un autre certificat, est refusé. Quand l’entrée
standard est un terminal, une demande d’appairage (« halcyonparcels-cli pair »
sur l’autre ordinateur) affiche son code et attend y ; sinon elle est refusée.

Quand le port 2904 est pris (« Erreur ! : Erreur de liaison 98 (Adresse déjà
utilisée) »), une ligne après « Impossible de démarrer le serveur » nomme ce qui
le tient d’habitude : une autre copie du programme, ou le service utilisateur
halcyonparcels-receive.

Sans --on-conflict, le réglage du programme de bureau décide, lu à chaque
transfert : les deux noms sont gardés quand « KeepBothNames » est activé dans son
fichier de réglages, sinon le fichier est remplacé. Un transfert plus grand que
la place libre du dossier de stockage est refusé avant que rien ne soit stocké :
« Pas assez de place dans le dossier de stockage (il faut TAILLE, TAILLE
libres) ».

Ctrl-C (ou SIGTERM) termine le programme avec le code de sortie 0, même au milieu
d’un transfert, dont le fichier reçu en partie reste alors sous NAME.part. Avec
--once, le code de sortie est 0 quand ce transfert était complet, 1 sinon, et
130 après Ctrl-C.

DIR doit être un répertoire existant. Il ne sert que pour cette exécution ; le
réglage du répertoire de stockage du programme de bureau reste tel quel. Sans
--store, les transferts vont dans le dossier Halcyonparcels du répertoire de
téléchargement (XDG_DOWNLOAD_DIR de $XDG_CONFIG_HOME/user-dirs.dirs, sinon
~/Downloads), créé s’il manque ; son chemin est écrit d’abord, sous la forme
« Stockage : DIR ».
</translation>
    </message>
    <message>
        <source>Another copy of the program may be receiving on this port already: a desktop
window, another &quot;halcyonparcels-cli receive&quot;, or the user service (see
&quot;systemctl --user status halcyonparcels-receive&quot;).</source>
        <translation>Une autre copie du programme reçoit peut-être déjà sur ce port : une fenêtre de
bureau, un autre « halcyonparcels-cli receive », ou le service utilisateur (voir
« systemctl --user status halcyonparcels-receive »).</translation>
    </message>
    <message>
        <source>cannot resolve &apos;%1&apos;: %2</source>
        <translation>impossible de résoudre &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a directory</source>
        <translation>&apos;%1&apos; n’est pas un répertoire</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid name in this locale&apos;s encoding</source>
        <translation>&apos;%1&apos; n’est pas un nom valide dans l’encodage de cette locale</translation>
    </message>
    <message>
        <source>the path of &apos;%1&apos; is longer than 259 characters</source>
        <translation>le chemin de &apos;%1&apos; dépasse 259 caractères</translation>
    </message>
    <message>
        <source>--on-conflict takes replace or keep-both, not &apos;%1&apos;</source>
        <translation>--on-conflict prend replace ou keep-both, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create the store folder &apos;%1&apos;</source>
        <translation>impossible de créer le dossier de stockage &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Store: %1</source>
        <translation>Stockage : %1</translation>
    </message>
    <message>
        <source>Pairing request from %1 (%2).</source>
        <translation>Demande d’appairage de %1 (%2).</translation>
    </message>
    <message>
        <source>Your IP: %1</source>
        <translation>Votre IP : %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Receive transfers into DIR until Ctrl-C.</source>
        <translation>Recevoir les transferts dans DIR jusqu’à Ctrl-C.</translation>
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
        <translation>Envoie les fichiers et dossiers à la copie du programme qui écoute sur le port
TCP 2904 à ADDRESS, une adresse IPv4 pointée ou un nom d’hôte. Un dossier est
envoyé avec tout son contenu ; le destinataire le recrée, avec ses dossiers
vides, sous son répertoire de stockage. Un fichier donné seul va directement
dans le répertoire de stockage. Un nom d’hôte plus long que les 15 caractères du
champ de destinataire est d’abord résolu, et son adresse utilisée.

Avec --to donné plusieurs fois, les mêmes fichiers vont à chaque ADDRESS à la
fois, une connexion chacune. Chaque ligne d’un envoi commence alors par son
destinataire (« 10.0.0.5: Envoi », « 10.0.0.5: Erreur ! : Erreur de connexion
111 (Connexion refusée) »), chaque destinataire a sa propre ligne de résumé, et
l’unique barre de progression, ou ligne de progression, les montre tous
ensemble : la part de tous les octets à envoyer qui est partie, un envoi fini
comptant comme entier. Une adresse donnée deux fois ne reçoit qu’un envoi.

Chaque ADDRESS est résolue avant tout envoi : si l’une n’est ni quatre nombres
décimaux séparés par des points ni un nom d’hôte qui se résout, rien n’est
envoyé à personne : l’envoi finit aussitôt avec « Erreur ! : Adresse non valide
ADDRESS (raison) » sur la sortie d’erreur standard, par exemple « (pas quatre
nombres décimaux séparés par des points) » pour 10.77.1 ou « (nom introuvable) ».

Les noms que le protocole de transfert ne peut pas porter sont laissés de côté :
un nom contenant un saut de ligne, un retour chariot ou « \ », et un nom ou un
chemin de dossier de plus de 260 octets en UTF-8 (un dossier avec tout son
contenu). De même les FIFO, périphériques et sockets, les dossiers qui ne peuvent
pas être listés, et un fichier qui ferait dépasser 2^63 - 1 octets à la taille
totale. Chacun est nommé sur la sortie d’erreur standard avec la raison, et
l’envoi finit alors par « Certains fichiers n’ont peut-être pas été envoyés. ».

La ligne d’état est écrite à chaque changement ; pendant que les données partent,
une barre de progression avec la vitesse la suit dans un terminal, et quand la
sortie n’est pas un terminal la progression est écrite en ligne à chaque
dixième. Une ligne de résumé termine l’envoi. Les états qui disent que quelque
chose n’a pas été fait (« Certains fichiers n’ont peut-être pas été envoyés. »,
« Annulé. »), les chemins laissés de côté, les messages d’erreur et le résumé
d’un envoi incomplet vont sur la sortie d’erreur standard ; tout le reste sur la
sortie standard. Un échec est écrit une fois : « Erreur ! : Erreur de connexion
111 (Connexion refusée) » sur la sortie d’erreur standard, pas aussi comme ligne
d’état.

Options :
  --to ADDRESS  l’ordinateur destinataire (obligatoire ; à répéter pour d’autres)
  --retry N     renvoyer, jusqu’à N fois et 2 s après chaque tour, à chaque
                destinataire qui n’a pas confirmé (toute la sélection ; un pair
                simple ne confirme aucun fichier isolé)
  -q            ni barre ni lignes de progression
  -v            écrire aussi les lignes de diagnostic du test de la carte sans fil

Ctrl-C arrête l’envoi comme la commande Arrêter (« Annulé. ») ; un second Ctrl-C
termine le programme aussitôt.

Le code de sortie est 0 après « Transfert terminé. », 130 après Ctrl-C, et 1
quand l’envoi a échoué ou n’était pas complet (« Certains fichiers n’ont
peut-être pas été envoyés. »). Avec plusieurs destinataires, il n’est 0 que si
chacun a confirmé le transfert entier ; Ctrl-C arrête chaque envoi. Avec
--retry N, le code est 0 quand chaque destinataire a confirmé lors d’un des
tours ; un envoi dont les fichiers ne peuvent pas être envoyés tels quels (noms
laissés de côté) n’est pas renvoyé.

Chaque envoi est inscrit dans l’historique (halcyonparcels-cli history).
</translation>
    </message>
    <message>
        <source>Not sent: %1: %2</source>
        <translation>Non envoyé : %1 : %2</translation>
    </message>
    <message>
        <source>Not stored by the peer: %1</source>
        <translation>Non stocké par le pair : %1</translation>
    </message>
    <message>
        <source>--to ADDRESS is required</source>
        <translation>--to ADDRESS est obligatoire</translation>
    </message>
    <message>
        <source>--retry takes a number of times from 0 to 999</source>
        <translation>--retry prend un nombre de fois de 0 à 999</translation>
    </message>
    <message>
        <source>nothing to send: give one or more paths</source>
        <translation>rien à envoyer : indiquez un ou plusieurs chemins</translation>
    </message>
    <message>
        <source>cannot send &apos;%1&apos;: no such file or directory</source>
        <translation>impossible d’envoyer &apos;%1&apos; : aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Send files and folders to the peer at ADDRESS.</source>
        <translation>Envoyer des fichiers et des dossiers au pair à ADDRESS.</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>complet</translation>
    </message>
    <message>
        <source>partial</source>
        <translation>partiel</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>address</source>
        <translation>adresse</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échoué</translation>
    </message>
    <message>
        <source>Sent %1 file, %2 in %3 (%4/s)</source>
        <translation>%1 fichier envoyé, %2 en %3 (%4/s)</translation>
    </message>
    <message>
        <source>Sent %1 files, %2 in %3 (%4/s)</source>
        <translation>%1 fichiers envoyés, %2 en %3 (%4/s)</translation>
    </message>
    <message>
        <source>Sent %1 of %2 file, %3 in %4 (%5/s)</source>
        <translation>%1 fichier envoyé sur %2, %3 en %4 (%5/s)</translation>
    </message>
    <message>
        <source>Sent %1 of %2 files, %3 in %4 (%5/s)</source>
        <translation>%1 fichiers envoyés sur %2, %3 en %4 (%5/s)</translation>
    </message>
    <message>
        <source>, %1 left out</source>
        <translation>, %1 laissés de côté</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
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
        <translation>Utilisation : halcyonparcels [OPTION...] [FICHIER...]

Transfère des fichiers et des dossiers entre deux ordinateurs d’un même réseau.
Chaque FICHIER (un fichier ou un dossier) est sélectionné dès le départ pour
l’envoi.

Options :
  -h, --help  afficher cette aide et quitter
  --version   afficher la version et quitter
  --          fin des options : chaque argument qui suit est un FICHIER

Les options propres à Qt, comme -platform NOM, sont acceptées aussi.

Une seule copie tourne par utilisateur. Quand une copie tourne déjà, elle passe
au premier plan et ajoute à sa sélection les FICHIERs du nouveau lancement.

halcyonparcels-cli est la forme console du programme.
</translation>
    </message>
    <message>
        <source>no display (neither DISPLAY nor WAYLAND_DISPLAY is set).
Use halcyonparcels-cli on a console, or run it under xvfb-run.</source>
        <translation>pas d’affichage (ni DISPLAY ni WAYLAND_DISPLAY n’est défini).
Utilisez halcyonparcels-cli dans une console, ou lancez-le sous xvfb-run.</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Socket error (%d) on %s</source>
        <translation>Erreur de socket (%d) sur %s</translation>
    </message>
    <message>
        <source>Reuse address error (%d) on %s</source>
        <translation>Erreur de réutilisation d’adresse (%d) sur %s</translation>
    </message>
    <message>
        <source>Bind error (%d) on %s</source>
        <translation>Erreur de liaison (%d) sur %s</translation>
    </message>
    <message>
        <source>Add membership error (%d) on %s</source>
        <translation>Erreur d’adhésion au groupe multicast (%d) sur %s</translation>
    </message>
    <message>
        <source>Multicast error (%d) on %s</source>
        <translation>Erreur de multidiffusion (%d) sur %s</translation>
    </message>
    <message>
        <source>GetAdaptersInfo failed with error: %d
</source>
        <translation>GetAdaptersInfo a échoué avec l’erreur : %d
</translation>
    </message>
    <message>
        <source>Sending error (%d) on %s</source>
        <translation>Erreur d’envoi (%d) sur %s</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>name not found</source>
        <translation>nom introuvable</translation>
    </message>
    <message>
        <source>temporary failure in name resolution</source>
        <translation>échec temporaire de la résolution de noms</translation>
    </message>
    <message>
        <source>system error in name resolution</source>
        <translation>erreur système lors de la résolution de noms</translation>
    </message>
    <message>
        <source>name resolution failed</source>
        <translation>la résolution de noms a échoué</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Peer</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Stored in</source>
        <translation>Stocké dans</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Choose a transfer in the list first.</source>
        <translation>Choisissez d&apos;abord un transfert dans la liste.</translation>
    </message>
    <message>
        <source>Only a sent transfer can be sent again.</source>
        <translation>Seul un transfert envoyé peut être renvoyé.</translation>
    </message>
    <message>
        <source>Sending again: the whole selection (a plain peer confirms no single file).</source>
        <translation>Nouvel envoi : toute la sélection (un pair non chiffré ne confirme aucun fichier isolé).</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 fichier</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 fichiers</translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 dossier</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 dossiers</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please, select files -&gt;</source>
        <translation>Veuillez choisir des fichiers -&gt;</translation>
    </message>
    <message>
        <source>Selected: files: %d; folders: %d</source>
        <translation>Sélection : fichiers : %d ; dossiers : %d</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>A transfer is running. Stop it and quit?</source>
        <translation>Un transfert est en cours. L’arrêter et quitter ?</translation>
    </message>
    <message>
        <source>Not found: </source>
        <translation>Introuvable : </translation>
    </message>
    <message>
        <source>Path too long: </source>
        <translation>Chemin trop long : </translation>
    </message>
    <message>
        <source> (%d more left out)</source>
        <translation> (%d autres omis)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Cannot open the store folder </source>
        <translation>Impossible d’ouvrir le dossier de stockage </translation>
    </message>
    <message>
        <source>Moves files and folders between two computers on one network.</source>
        <translation>Transfère des fichiers et des dossiers entre deux ordinateurs d’un même réseau.</translation>
    </message>
    <message>
        <source>Made by the Halcyonparcels developers.</source>
        <translation>Réalisé par les développeurs de Halcyonparcels.</translation>
    </message>
    <message>
        <source>no folder is set</source>
        <translation>aucun dossier n’est défini</translation>
    </message>
    <message>
        <source>no file manager to show it in</source>
        <translation>aucun gestionnaire de fichiers pour l’afficher</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>A file could not be read.</source>
        <translation>Un fichier n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>A file could not be stored.</source>
        <translation>Un fichier n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>A file changed while it was sent.</source>
        <translation>Un fichier a changé pendant son envoi.</translation>
    </message>
    <message>
        <source>The connection was lost before the end.</source>
        <translation>La connexion a été perdue avant la fin.</translation>
    </message>
    <message>
        <source>The other computer stopped answering.</source>
        <translation>L’autre ordinateur a cessé de répondre.</translation>
    </message>
    <message>
        <source>The sender sent more than the size you accepted.</source>
        <translation>L’expéditeur a envoyé plus que la taille acceptée.</translation>
    </message>
    <message>
        <source>The recipient did not confirm that it stored everything.</source>
        <translation>Le destinataire n’a pas confirmé avoir tout enregistré.</translation>
    </message>
    <message>
        <source>Some files or folders were left out.</source>
        <translation>Certains fichiers ou dossiers ont été omis.</translation>
    </message>
    <message>
        <source>Fewer bytes went over than were announced.</source>
        <translation>Moins d’octets ont été transférés qu’annoncé.</translation>
    </message>
    <message>
        <source>Fewer bytes arrived than were announced.</source>
        <translation>Moins d’octets sont arrivés qu’annoncé.</translation>
    </message>
    <message>
        <source>No files were chosen.</source>
        <translation>Aucun fichier n’a été choisi.</translation>
    </message>
    <message>
        <source>The recipient could not be reached.</source>
        <translation>Le destinataire est injoignable.</translation>
    </message>
    <message>
        <source>No store folder is set.</source>
        <translation>Aucun dossier de stockage n’est défini.</translation>
    </message>
    <message>
        <source>The sender runs an old version of the program.</source>
        <translation>L’expéditeur utilise une ancienne version du programme.</translation>
    </message>
    <message>
        <source>Files sent</source>
        <translation>Fichiers envoyés</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Fichiers reçus</translation>
    </message>
    <message>
        <source>Every file went over.</source>
        <translation>Tous les fichiers ont été transférés.</translation>
    </message>
    <message>
        <source>Every file arrived in the store folder.</source>
        <translation>Tous les fichiers sont arrivés dans le dossier de stockage.</translation>
    </message>
    <message>
        <source>Some files were not sent</source>
        <translation>Certains fichiers n’ont pas été envoyés</translation>
    </message>
    <message>
        <source>Some files were not received</source>
        <translation>Certains fichiers n’ont pas été reçus</translation>
    </message>
    <message>
        <source>Sending failed</source>
        <translation>Échec de l’envoi</translation>
    </message>
    <message>
        <source>Receiving failed</source>
        <translation>Échec de la réception</translation>
    </message>
    <message>
        <source>A file did not match what was sent; it was kept as a .part file.</source>
        <translation>Un fichier ne correspondait pas à ce qui a été envoyé ; il a été gardé comme fichier .part.</translation>
    </message>
    <message>
        <source>The recipient declined the files.</source>
        <translation>Le destinataire a refusé les fichiers.</translation>
    </message>
    <message>
        <source>A trusted computer showed another certificate.</source>
        <translation>Un ordinateur de confiance a présenté un autre certificat.</translation>
    </message>
    <message>
        <source>A trusted computer answered without the secure link.</source>
        <translation>Un ordinateur de confiance a répondu sans la liaison sécurisée.</translation>
    </message>
    <message>
        <source>The other computer does not speak the secure link.</source>
        <translation>L&apos;autre ordinateur ne connaît pas la liaison sécurisée.</translation>
    </message>
    <message>
        <source>The secure connection broke down.</source>
        <translation>La connexion sécurisée a été rompue.</translation>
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
        <translation>Appairage avec %1. N&apos;appairez que si son écran affiche le même code :</translation>
    </message>
    <message>
        <source>Its certificate: %1</source>
        <translation>Son certificat : %1</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Wait...</source>
        <translation>Patientez…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Analyzing selected files and foldes...</source>
        <translation>Analyse des fichiers et dossiers choisis…</translation>
    </message>
    <message>
        <source>Your IP:</source>
        <translation>Votre IP :</translation>
    </message>
    <message>
        <source>Recepient IP:</source>
        <translation>IP du destinataire :</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Send file</source>
        <translation>Envoyer le fichier</translation>
    </message>
    <message>
        <source>File store path:</source>
        <translation>Dossier de stockage des fichiers :</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Request IP</source>
        <translation>Demander l’IP</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Open store folder</source>
        <translation>Ouvrir le dossier de stockage</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Remonter</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Progression du transfert</translation>
    </message>
    <message>
        <source>Advertisement</source>
        <translation>Publicité</translation>
    </message>
    <message>
        <source>Selected files and folders</source>
        <translation>Fichiers et dossiers choisis</translation>
    </message>
    <message>
        <source>Files and folders</source>
        <translation>Fichiers et dossiers</translation>
    </message>
    <message>
        <source>Trusted computers</source>
        <translation>Ordinateurs de confiance</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <source>Also send to (select one or more):</source>
        <translation>Aussi à (un ou plusieurs) :</translation>
    </message>
    <message>
        <source>Transfers in this run:</source>
        <translation>Transferts de cette session :</translation>
    </message>
    <message>
        <source>Keep both when a name is taken</source>
        <translation>Garder les deux si un nom est pris</translation>
    </message>
    <message>
        <source>Pair with...</source>
        <translation>Appairer avec...</translation>
    </message>
    <message>
        <source>Secure peers only</source>
        <translation>Pairs sécurisés uniquement</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Also send to</source>
        <translation>Envoyer aussi à</translation>
    </message>
    <message>
        <source>Transfers in this run</source>
        <translation>Transferts de cette session</translation>
    </message>
    <message>
        <source>Pair with a computer</source>
        <translation>Appairer avec un ordinateur</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Appairer</translation>
    </message>
    <message>
        <source>No computer is paired yet.</source>
        <translation>Aucun ordinateur n&apos;est encore appairé.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Always accept</source>
        <translation>Toujours accepter</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>Liaison sécurisée</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Total : </translation>
    </message>
    <message>
        <source> and %d folder</source>
        <translation> et %d dossier</translation>
    </message>
    <message>
        <source> and %d folders</source>
        <translation> et %d dossiers</translation>
    </message>
    <message>
        <source>Choose files</source>
        <translation>Choisir des fichiers</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not exist; it is not selected</source>
        <translation>&apos;%1&apos; n’existe pas ; il n’est pas sélectionné</translation>
    </message>
    <message>
        <source>the path of &apos;%1&apos; is longer than 259 bytes; it is not selected</source>
        <translation>le chemin de &apos;%1&apos; dépasse 259 octets ; il n’est pas sélectionné</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>%1 wants to send you %2. Accept?</source>
        <translation>%1 veut vous envoyer %2. Accepter ?</translation>
    </message>
    <message>
        <source>A computer</source>
        <translation>Un ordinateur</translation>
    </message>
    <message>
        <source>A send is already running.</source>
        <translation>Un envoi est déjà en cours.</translation>
    </message>
    <message>
        <source>Enter the address of the computer to pair with.</source>
        <translation>Saisissez l&apos;adresse de l&apos;ordinateur à appairer.</translation>
    </message>
    <message>
        <source>When a name is taken: keep both.</source>
        <translation>Si un nom est pris : garder les deux.</translation>
    </message>
    <message>
        <source>When a name is taken: replace the file there.</source>
        <translation>Si un nom est pris : remplacer le fichier existant.</translation>
    </message>
    <message>
        <source>Nothing to send again: every recipient confirmed.</source>
        <translation>Rien à renvoyer : chaque destinataire a confirmé.</translation>
    </message>
    <message>
        <source>A pairing is already running.</source>
        <translation>Un appairage est déjà en cours.</translation>
    </message>
    <message>
        <source>Pairing with %1...</source>
        <translation>Appairage avec %1...</translation>
    </message>
    <message>
        <source>Paired with %1.</source>
        <translation>Appairé avec %1.</translation>
    </message>
    <message>
        <source>Pairing refused.</source>
        <translation>Appairage refusé.</translation>
    </message>
    <message>
        <source>Pairing declined by %1.</source>
        <translation>Appairage refusé par %1.</translation>
    </message>
    <message>
        <source>%1 cannot pair: it speaks only the plain protocol.</source>
        <translation>%1 ne peut pas être appairé : il ne parle que le protocole non chiffré.</translation>
    </message>
    <message>
        <source>Pairing with %1 failed.</source>
        <translation>L&apos;appairage avec %1 a échoué.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Menubar failed</source>
        <translation>Échec de la barre de menus</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
</context>
<context>
    <name>StorePicker</name>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Cannot make a new folder in %1: %2</source>
        <translation>Impossible de créer un dossier dans %1 : %2</translation>
    </message>
    <message>
        <source>Store folder</source>
        <translation>Dossier de stockage</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Sender using old version of program. It must be updated.</source>
        <translation>L’expéditeur utilise une ancienne version du programme. Elle doit être mise à jour.</translation>
    </message>
    <message>
        <source>Transfer not accepted.</source>
        <translation>Transfert non accepté.</translation>
    </message>
    <message>
        <source>Receiving complete.</source>
        <translation>Réception terminée.</translation>
    </message>
    <message>
        <source>Some files may not received.</source>
        <translation>Certains fichiers n’ont peut-être pas été reçus.</translation>
    </message>
    <message>
        <source>Recepient IP received</source>
        <translation>IP du destinataire reçue</translation>
    </message>
    <message>
        <source>Receiving (%1 kb/sec)</source>
        <translation>Réception (%1 ko/s)</translation>
    </message>
    <message>
        <source>You must set store path first.</source>
        <translation>Choisissez d’abord un dossier de stockage.</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Cannot start server</source>
        <translation>Impossible de démarrer le serveur</translation>
    </message>
    <message>
        <source>Server starting</source>
        <translation>Démarrage du serveur</translation>
    </message>
    <message>
        <source>Server running</source>
        <translation>Serveur en marche</translation>
    </message>
    <message>
        <source>Sending (%1 kb/sec)</source>
        <translation>Envoi (%1 ko/s)</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation…</translation>
    </message>
    <message>
        <source>You must choose files.</source>
        <translation>Vous devez choisir des fichiers.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Some files may not sent.</source>
        <translation>Certains fichiers n’ont peut-être pas été envoyés.</translation>
    </message>
    <message>
        <source>Transfer complete.</source>
        <translation>Transfert terminé.</translation>
    </message>
    <message>
        <source>Refused a transfer from %1 (%2): it is paired with this computer but sent without encryption.</source>
        <translation>Transfert de %1 (%2) refusé : il est appairé avec cet ordinateur mais a envoyé sans chiffrement.</translation>
    </message>
    <message>
        <source>Refused a transfer from %1: it speaks only the plain protocol, and this computer takes secure peers only.</source>
        <translation>Transfert de %1 refusé : il ne parle que le protocole non chiffré, et cet ordinateur n&apos;accepte que des pairs sécurisés.</translation>
    </message>
    <message>
        <source>Refused a transfer from %1: it is not paired with this computer, and only paired computers may send.</source>
        <translation>Transfert de %1 refusé : il n&apos;est pas appairé avec cet ordinateur, et seuls les ordinateurs appairés peuvent envoyer.</translation>
    </message>
    <message>
        <source>Paired with %1</source>
        <translation>Appairé avec %1</translation>
    </message>
    <message>
        <source>Not paired.</source>
        <translation>Non appairé.</translation>
    </message>
    <message>
        <source>Secure connection to %1 failed: %2</source>
        <translation>La connexion sécurisée à %1 a échoué : %2</translation>
    </message>
    <message>
        <source>Declined by %1.</source>
        <translation>Refusé par %1.</translation>
    </message>
    <message>
        <source>Refused: %1 (%2) shows another certificate than the one paired with this computer. Someone may be in between. Unpair %1 to accept the new certificate.</source>
        <translation>Refusé : %1 (%2) présente un autre certificat que celui appairé avec cet ordinateur. Quelqu&apos;un est peut-être entre les deux. Retirez l&apos;appairage de %1 pour accepter le nouveau certificat.</translation>
    </message>
    <message>
        <source>Refused: %1 (%2) answers only without encryption, but it is paired with this computer. Unpair it to send to it anyway.</source>
        <translation>Refusé : %1 (%2) ne répond que sans chiffrement, mais il est appairé avec cet ordinateur. Retirez l&apos;appairage pour lui envoyer quand même.</translation>
    </message>
    <message>
        <source>Refused: %1 speaks only the plain protocol, and this computer sends to secure peers only.</source>
        <translation>Refusé : %1 ne parle que le protocole non chiffré, et cet ordinateur n&apos;envoie qu&apos;à des pairs sécurisés.</translation>
    </message>
    <message>
        <source>This computer has no key pair for the secure link.</source>
        <translation>Cet ordinateur n&apos;a pas de paire de clés pour la liaison sécurisée.</translation>
    </message>
    <message>
        <source>Connect error: the connection to %1 ended.</source>
        <translation>Erreur de connexion : la connexion à %1 s&apos;est terminée.</translation>
    </message>
    <message>
        <source>%1 does not speak the secure link: it cannot be paired.</source>
        <translation>%1 ne connaît pas la liaison sécurisée : il ne peut pas être appairé.</translation>
    </message>
    <message>
        <source>The connection to %1 ended during pairing.</source>
        <translation>La connexion à %1 s&apos;est terminée pendant l&apos;appairage.</translation>
    </message>
    <message>
        <source>Not enough room in the store folder (needs %1, %2 free)</source>
        <translation>Pas assez de place dans le dossier de stockage (il faut %1, %2 libres)</translation>
    </message>
    <message>
        <source>its name holds a line feed or carriage return, which the transfer protocol cannot carry</source>
        <translation>son nom contient un saut de ligne ou un retour chariot, que le protocole de transfert ne peut pas porter</translation>
    </message>
    <message>
        <source>its name holds &quot;\&quot;, which the transfer protocol reads as a folder separator</source>
        <translation>son nom contient « \ », que le protocole de transfert lit comme un séparateur de dossiers</translation>
    </message>
    <message>
        <source>its name is longer than the 260 bytes the transfer protocol carries</source>
        <translation>son nom dépasse les 260 octets que porte le protocole de transfert</translation>
    </message>
    <message>
        <source>its folder path is longer than the 260 bytes the transfer protocol carries</source>
        <translation>son chemin de dossier dépasse les 260 octets que porte le protocole de transfert</translation>
    </message>
    <message>
        <source>not a regular file (a FIFO, device or socket)</source>
        <translation>pas un fichier ordinaire (une FIFO, un périphérique ou un socket)</translation>
    </message>
    <message>
        <source>the folder cannot be listed</source>
        <translation>le dossier ne peut pas être listé</translation>
    </message>
    <message>
        <source>the total size of the send would pass 2^63 - 1 bytes</source>
        <translation>la taille totale de l’envoi dépasserait 2^63 - 1 octets</translation>
    </message>
    <message>
        <source>a link to a folder, which a send does not follow</source>
        <translation>un lien vers un dossier, qu’un envoi ne suit pas</translation>
    </message>
    <message>
        <source>another entry has the same name</source>
        <translation>une autre entrée porte le même nom</translation>
    </message>
    <message>
        <source>it could not be read when its turn came</source>
        <translation>il n’a pas pu être lu quand son tour est venu</translation>
    </message>
    <message>
        <source>Invalid address %1 (%2)</source>
        <translation>Adresse non valide %1 (%2)</translation>
    </message>
    <message>
        <source>Connect error %1 (%2)</source>
        <translation>Erreur de connexion %1 (%2)</translation>
    </message>
    <message>
        <source>not four dotted decimal numbers</source>
        <translation>pas quatre nombres décimaux séparés par des points</translation>
    </message>
    <message>
        <source>Error listen %1 (%2)</source>
        <translation>Erreur d’écoute %1 (%2)</translation>
    </message>
    <message>
        <source>Error bind %1 (%2)</source>
        <translation>Erreur de liaison %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Transfers</name>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Peer</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>a file could not be read or stored</source>
        <translation>un fichier n&apos;a pas pu être lu ou stocké</translation>
    </message>
    <message>
        <source>a file changed while it went out</source>
        <translation>un fichier a changé pendant l&apos;envoi</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>la connexion a été perdue</translation>
    </message>
    <message>
        <source>fewer bytes than announced</source>
        <translation>moins d&apos;octets qu&apos;annoncé</translation>
    </message>
    <message>
        <source>files were left out</source>
        <translation>des fichiers ont été omis</translation>
    </message>
    <message>
        <source>the receiver did not confirm</source>
        <translation>le destinataire n&apos;a pas confirmé</translation>
    </message>
    <message>
        <source>the peer stopped answering</source>
        <translation>le pair a cessé de répondre</translation>
    </message>
    <message>
        <source>more than the accepted size</source>
        <translation>plus que la taille acceptée</translation>
    </message>
    <message>
        <source>another send was running</source>
        <translation>un autre envoi était en cours</translation>
    </message>
    <message>
        <source>nothing to send</source>
        <translation>rien à envoyer</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>pas de connexion</translation>
    </message>
    <message>
        <source>busy with another transfer</source>
        <translation>occupé par un autre transfert</translation>
    </message>
    <message>
        <source>no store folder</source>
        <translation>pas de dossier de stockage</translation>
    </message>
    <message>
        <source>another version of the program</source>
        <translation>une autre version du programme</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Not complete</source>
        <translation>Incomplet</translation>
    </message>
    <message>
        <source>Not complete (%1)</source>
        <translation>Incomplet (%1)</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Refused (%1)</source>
        <translation>Refusé (%1)</translation>
    </message>
    <message>
        <source>Failed (%1)</source>
        <translation>Échec (%1)</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Address received</source>
        <translation>Adresse reçue</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 de plus</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Sending to %1 recipients: %2 complete, %3 running</source>
        <translation>Envoi à %1 destinataires : %2 terminés, %3 en cours</translation>
    </message>
    <message>
        <source>Transfer complete to all %1 recipients.</source>
        <translation>Transfert terminé vers les %1 destinataires.</translation>
    </message>
    <message>
        <source>Sent to %1 of %2 recipients; Send again sends to the %3 that did not confirm.</source>
        <translation>Envoyé à %1 destinataires sur %2 ; Renvoyer envoie aux %3 qui n&apos;ont pas confirmé.</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
</context>
<context>
    <name>Trusted</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Empreinte</translation>
    </message>
    <message>
        <source>Last address</source>
        <translation>Dernière adresse</translation>
    </message>
    <message>
        <source>Always accept</source>
        <translation>Toujours accepter</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>A trusted computer needs a name.</source>
        <translation>Un ordinateur de confiance doit avoir un nom.</translation>
    </message>
    <message>
        <source>Another trusted computer is called %1.</source>
        <translation>Un autre ordinateur de confiance s&apos;appelle déjà %1.</translation>
    </message>
</context>
</TS>
