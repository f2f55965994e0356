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
</context>
</TS>
