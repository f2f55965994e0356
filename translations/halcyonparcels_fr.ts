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
