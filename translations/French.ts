<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BasicColorArea</name>
    <message>
        <source>Add the current colour as custom swatch %1</source>
        <translation>Ajouter la couleur actuelle comme nuance personnalisée %1</translation>
    </message>
</context>
<context>
    <name>ColorWheelTool</name>
    <message>
        <source>Direction right</source>
        <translation>Direction droite</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>Direction gauche</translation>
    </message>
    <message>
        <source>Direction down</source>
        <translation>Direction bas</translation>
    </message>
    <message>
        <source>Direction up</source>
        <translation>Direction haut</translation>
    </message>
    <message>
        <source>Full color icon</source>
        <translation>Icône couleur pleine</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Valeur bleue</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Valeur verte</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Valeur rouge</translation>
    </message>
    <message>
        <source>ColorWheelTool</source>
        <translation>ColorWheelTool</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Toutes couleurs</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>Couleur du haut</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>Couleur du bas</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>Inward</source>
        <translation>Vers l’intérieur</translation>
    </message>
    <message>
        <source>Outward</source>
        <translation>Vers l’extérieur</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sens horaire</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Sens antihoraire</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>99999 MS</source>
        <translation>99999 MS</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>关联：</source>
        <translation>Liaison :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Key event</source>
        <translation>Événement clavier</translation>
    </message>
    <message>
        <source>Mouse event</source>
        <translation>Événement souris</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Appui</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Relâchement</translation>
    </message>
    <message>
        <source>Delete event</source>
        <translation>Supprimer l'événement</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Assign profile</source>
        <translation>Attribuer un profil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>There is no profile to switch to</source>
        <translation>Aucun profil vers lequel basculer</translation>
    </message>
    <message>
        <source>Profile deleted</source>
        <translation>Profil supprimé</translation>
    </message>
    <message>
        <source>Please choose a profile</source>
        <translation>Veuillez choisir un profil</translation>
    </message>
    <message>
        <source>This profile was deleted</source>
        <translation>Ce profil a été supprimé</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Réattribuer la touche</translation>
    </message>
    <message>
        <source>Remap with key ？</source>
        <translation>Réattribuer à quelle touche ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DCustomEventListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Bouton central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Molette haut</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Molette bas</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Bouton latéral Suivant</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Bouton latéral Précédent</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Afficher le bureau</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Ouvrir l’ordinateur</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Verrouiller le PC</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>DCustomEventListPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>Aucune fonction personnalisée ajoutée</translation>
    </message>
</context>
<context>
    <name>DCustomEventWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Profile deleted</source>
        <translation>Profil supprimé</translation>
    </message>
    <message>
        <source>Macro deleted</source>
        <translation>Macro supprimée</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>KBD00</source>
        <translation>KBD00</translation>
    </message>
</context>
<context>
    <name>profileArea</name>
    <message>
        <source>App path：/usr/bin/example-program</source>
        <translation>Chemin : /usr/bin/example-program</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Importer un profil</translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation>Lier le profil à un programme</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Profile Group </source>
        <translation>Profils </translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Choisir un logiciel</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>keyFunctionArea</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>Close key settings</source>
        <translation>Fermer les réglages de la touche</translation>
    </message>
</context>
<context>
    <name>lightArea</name>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>Éclairage latéral</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Ondulation auto</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Stries</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Feu d’artifice</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Rythme musical</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>Close light settings</source>
        <translation>Fermer les réglages d’éclairage</translation>
    </message>
</context>
<context>
    <name>deviceListArea</name>
    <message>
        <source>Profile 1</source>
        <translation>Profil 1</translation>
    </message>
    <message>
        <source>Profile operations</source>
        <translation>Opérations sur le profil</translation>
    </message>
</context>
<context>
    <name>onboardArea</name>
    <message>
        <source>APP mode</source>
        <translation>Mode appli</translation>
    </message>
    <message>
        <source>Onboard Editor</source>
        <translation>Mémoire interne</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Couche par défaut</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Couche FN1</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>Définir FN1</translation>
    </message>
    <message>
        <source>Log infomsg</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Paramètres d’usine</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>About the work modes</source>
        <translation>À propos des modes de fonctionnement</translation>
    </message>
    <message>
        <source>Profile options</source>
        <translation>Options du profil</translation>
    </message>
    <message>
        <source>Layout options</source>
        <translation>Options de disposition</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Device not connected</source>
        <translation>Périphérique non connecté</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Profil 1</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Ondulation auto</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Stries</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Feu d’artifice</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Rythme musical</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation>Nom du clavier</translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation>Synchro éclairage</translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation>Effet lumineux</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation>Liste perso</translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation>Réglage DPI</translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation>Veuillez d’abord ouvrir le périphérique HID !</translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation>Mode mémoire interne actif, veuillez d’abord le quitter</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Réattribuer</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>Touches combinées</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Lancer un programme</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Changer de profil</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Néon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Respiration</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vague</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Scintillement</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Serpent</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurore</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ondulation</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Réponse rapide</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Réactif</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Perso</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Collision</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>Perso %1</translation>
    </message>
    <message>
        <source>This device cannot be loaded: its name or serial number is not usable</source>
        <translation>Impossible de charger ce périphérique : son nom ou son numéro de série est inutilisable</translation>
    </message>
    <message>
        <source>The device&apos;s profile folder could not be created</source>
        <translation>Impossible de créer le dossier de profils du périphérique</translation>
    </message>
    <message>
        <source>The device&apos;s profile file could not be written</source>
        <translation>Impossible d’écrire le fichier de profil du périphérique</translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation>Veuillez d’abord sélectionner une touche !</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Opération réussie</translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation>Effet lumineux appliqué</translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation>Éclairage allumé</translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation>Éclairage éteint</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Dossier d’enregistrement</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Veuillez d’abord sélectionner le dossier d’enregistrement</translation>
    </message>
    <message>
        <source>The profile name can&apos;t be used as a file name</source>
        <translation>Ce nom de profil ne peut pas servir de nom de fichier</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Échec de l’exportation du profil</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Profil exporté</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Il faut conserver au moins un profil</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Profil supprimé</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Réinitialiser le profil actuel ?</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>Profil actuel réinitialisé</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Le nom de l’éclairage personnalisé ne peut pas être vide</translation>
    </message>
    <message>
        <source>The custom light name could not be saved: the profile file could not be written</source>
        <translation>Le nom de l’éclairage personnalisé n&apos;a pas pu être enregistré : le fichier de profil n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>The custom light in use could not be saved: the profile file could not be written</source>
        <translation>L&apos;éclairage personnalisé utilisé n&apos;a pas pu être enregistré : le fichier de profil n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Light Synchronize could not be saved: the profile file could not be written</source>
        <translation>La synchro éclairage n&apos;a pas pu être enregistrée : le fichier de profil n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>The colour swatch could not be saved: the profile file could not be written</source>
        <translation>La pastille de couleur n&apos;a pas pu être enregistrée : le fichier de profil n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Éclairage personnalisé renommé</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Le nombre maximal de profils est atteint</translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation>Profil ajouté</translation>
    </message>
    <message>
        <source>Add profile failed</source>
        <translation>Échec de l’ajout du profil</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Ouvrir un fichier de profil</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Fichiers de profil (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Veuillez d’abord sélectionner le fichier à importer</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Échec de l’importation du profil</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Profil importé</translation>
    </message>
    <message>
        <source>The profile name cannot be empty</source>
        <translation>Le nom du profil ne peut pas être vide</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Échec de la modification du profil</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Profil modifié</translation>
    </message>
    <message>
        <source>The mouse is still receiving a button: save again when it has finished</source>
        <translation>La souris reçoit encore un bouton : enregistrez à nouveau une fois terminé</translation>
    </message>
    <message>
        <source>Saved, but the mouse keeps the Dpi Loop button&apos;s last function</source>
        <translation>Enregistré, mais la souris conserve la dernière fonction du bouton Cycle DPI</translation>
    </message>
    <message>
        <source>The macro has more than 50 events: the mouse holds at most 50</source>
        <translation>La macro compte plus de 50 événements : la souris en accepte au plus 50</translation>
    </message>
    <message>
        <source>This button&apos;s function cannot be sent to the mouse: its settings are not readable</source>
        <translation>La fonction de ce bouton ne peut pas être envoyée à la souris : ses réglages sont illisibles</translation>
    </message>
    <message>
        <source>The button&apos;s function could not be sent to the mouse</source>
        <translation>La fonction du bouton n’a pas pu être envoyée à la souris</translation>
    </message>
    <message>
        <source>No sound output to listen to: Musical Rhythm needs a running sound server</source>
        <translation>Aucune sortie audio à écouter : Rythme musical nécessite un serveur de son actif</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Cycle DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Suivant_G</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Précédent_G</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Suivant_D</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Précédent_D</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Lire une fois</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Lire plusieurs fois</translation>
    </message>
    <message>
        <source>Continuous playback on/off</source>
        <translation>Lecture continue on/off</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Lire tant que la touche est enfoncée</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Bouton central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Défiler haut</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Défiler bas</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Bouton Sniper</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>The key function could not be saved: the profile file could not be written</source>
        <translation>Impossible d’enregistrer la fonction de la touche : le fichier de profil n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>Reset the current profile failed</source>
        <translation>Échec de la réinitialisation du profil actuel</translation>
    </message>
    <message>
        <source>The device is not support On-board</source>
        <translation>Le périphérique ne prend pas en charge la mémoire interne</translation>
    </message>
    <message>
        <source>Create new config failed</source>
        <translation>Échec de la création de la configuration</translation>
    </message>
    <message>
        <source>Create new config successful</source>
        <translation>Nouvelle configuration créée</translation>
    </message>
    <message>
        <source>The file holds no on-board profile</source>
        <translation>Le fichier ne contient aucun profil de mémoire interne</translation>
    </message>
    <message>
        <source>Need keep at least one config</source>
        <translation>Il faut conserver au moins une configuration</translation>
    </message>
    <message>
        <source>Delete config successful</source>
        <translation>Configuration supprimée</translation>
    </message>
    <message>
        <source>Restore config successful</source>
        <translation>Configuration restaurée</translation>
    </message>
    <message>
        <source>Config name can&apos;t be empty</source>
        <translation>Le nom de la configuration ne peut pas être vide</translation>
    </message>
    <message>
        <source>The config name is already used</source>
        <translation>Ce nom de configuration est déjà utilisé</translation>
    </message>
    <message>
        <source>Modify config name failed</source>
        <translation>Échec du renommage de la configuration</translation>
    </message>
    <message>
        <source>Modify config name successful</source>
        <translation>Configuration renommée</translation>
    </message>
    <message>
        <source>Fast config successful</source>
        <translation>Réglage rapide appliqué</translation>
    </message>
    <message>
        <source>Clean layer successful</source>
        <translation>Couche vidée</translation>
    </message>
    <message>
        <source>Empty the key successful</source>
        <translation>Touche vidée</translation>
    </message>
    <message>
        <source>The default layer of this config cannot be read: nothing was downloaded</source>
        <translation>La couche par défaut de cette configuration est illisible : rien n’a été transféré</translation>
    </message>
    <message>
        <source>The FN1 layer of this config cannot be read: nothing was downloaded</source>
        <translation>La couche FN1 de cette configuration est illisible : rien n’a été transféré</translation>
    </message>
    <message>
        <source>At most %1 keys can play a macro on the keyboard, this config has %2: nothing was downloaded</source>
        <translation>Au plus %1 touches peuvent exécuter une macro sur le clavier, cette configuration en a %2 : rien n’a été transféré</translation>
    </message>
    <message>
        <source>The macro of key %1 cannot be read: nothing was downloaded</source>
        <translation>La macro de la touche %1 est illisible : rien n’a été transféré</translation>
    </message>
    <message>
        <source>The function of key %1 cannot be read: nothing was downloaded</source>
        <translation>La fonction de la touche %1 est illisible : rien n’a été transféré</translation>
    </message>
    <message>
        <source>Write Start</source>
        <translation>Écriture lancée</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Échec du transfert de la configuration, veuillez réessayer</translation>
    </message>
    <message>
        <source>Restore the factory settings successful</source>
        <translation>Paramètres d’usine restaurés</translation>
    </message>
    <message>
        <source>Restore the factory settings failed</source>
        <translation>Échec de la restauration des paramètres d’usine</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Configuration transférée</translation>
    </message>
    <message>
        <source>Write Over</source>
        <translation>Écriture terminée</translation>
    </message>
    <message>
        <source>Onboard Download [Failed]</source>
        <translation>Transfert mémoire interne [Échec]</translation>
    </message>
    <message>
        <source>Whether to restore the factory settings?</source>
        <translation>Restaurer les paramètres d’usine ?</translation>
    </message>
    <message>
        <source>Set FN key successful</source>
        <translation>Touche FN définie</translation>
    </message>
    <message>
        <source>Set FN1 key successful</source>
        <translation>Touche FN1 définie</translation>
    </message>
    <message>
        <source>Do you want to keep the FN key setting?</source>
        <translation>Voulez-vous conserver le réglage de la touche FN ?</translation>
    </message>
    <message>
        <source>Do you want to keep the FN1 key setting?</source>
        <translation>Voulez-vous conserver le réglage de la touche FN1 ?</translation>
    </message>
    <message>
        <source>The light effect could not be saved: the profile file could not be written</source>
        <translation>L&apos;effet lumineux n&apos;a pas pu être enregistré : le fichier de profil n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Restore config failed</source>
        <translation>Échec de la restauration de la configuration</translation>
    </message>
    <message>
        <source>The layout could not be saved: the on-board file could not be written</source>
        <translation>La disposition n&apos;a pas pu être enregistrée : le fichier embarqué n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>The on-board configs could not be set up: the files in %1 could not be written. Free some space and open the on-board editor again</source>
        <translation>Les configurations embarquées n&apos;ont pas pu être créées : les fichiers de %1 n&apos;ont pas pu être écrits. Libérez de l&apos;espace et rouvrez l&apos;éditeur embarqué</translation>
    </message>
    <message>
        <source>Wait until the download to %1 has finished</source>
        <translation>Attendez la fin du téléchargement vers %1</translation>
    </message>
    <message>
        <source>Wait until the factory reset of %1 has finished</source>
        <translation>Attendez la fin de la réinitialisation de %1</translation>
    </message>
    <message>
        <source>The polling rate could not be saved: the profile file could not be written</source>
        <translation>Le taux d&apos;interrogation n&apos;a pas pu être enregistré : le fichier de profil n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>The profile&apos;s buttons could not be sent to the mouse</source>
        <translation>Les boutons du profil n&apos;ont pas pu être envoyés à la souris</translation>
    </message>
    <message>
        <source>The polling rate of this profile was out of range: 500 Hz is used</source>
        <translation>Le taux d&apos;interrogation de ce profil était hors limites : 500 Hz est utilisé</translation>
    </message>
    <message>
        <source>Profile %1 could not be saved: %2</source>
        <translation>Le profil %1 n&apos;a pas pu être enregistré : %2</translation>
    </message>
    <message>
        <source>the profile file could not be written</source>
        <translation>le fichier de profil n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Saved, but the other layer still has this key as FN1: the on-board file could not be written</source>
        <translation>Enregistré, mais l’autre couche a encore cette touche comme FN1 : le fichier de la mémoire interne n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>Delete config failed</source>
        <translation>Échec de la suppression de la configuration</translation>
    </message>
    <message>
        <source>The config was deleted, but its keys could not be removed from the on-board files</source>
        <translation>La configuration a été supprimée, mais ses touches n’ont pas pu être retirées des fichiers de la mémoire interne</translation>
    </message>
    <message>
        <source>The layer could not be cleaned: the on-board file could not be written</source>
        <translation>La couche n’a pas pu être vidée : le fichier de la mémoire interne n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>The FN1 key could not be set: the on-board file could not be written</source>
        <translation>La touche FN1 n’a pas pu être définie : le fichier de la mémoire interne n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>The key could not be emptied: the on-board file could not be written</source>
        <translation>La touche n’a pas pu être vidée : le fichier de la mémoire interne n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>Restore the factory settings failed: the on-board files could not be written</source>
        <translation>Échec de la restauration des paramètres d’usine : les fichiers de la mémoire interne n’ont pas pu être écrits</translation>
    </message>
    <message>
        <source>The profile this key switches to was deleted</source>
        <translation>Le profil vers lequel cette touche bascule a été supprimé</translation>
    </message>
    <message>
        <source>This profile was deleted</source>
        <translation>Ce profil a été supprimé</translation>
    </message>
    <message>
        <source>Whether to delete the profile &quot;%1&quot;?</source>
        <translation>Supprimer le profil « %1 » ?</translation>
    </message>
    <message>
        <source>These keys switch to it and go back to their default: %1</source>
        <translation>Ces touches basculent vers ce profil et reprendront leur fonction par défaut : %1</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Échec de la suppression du profil</translation>
    </message>
    <message>
        <source>Lights on or off</source>
        <translation>Allumer ou éteindre l’éclairage</translation>
    </message>
    <message>
        <source>Some light values of this profile were out of range: the nearest the mouse takes are used</source>
        <translation>Certaines valeurs d’éclairage de ce profil étaient hors limites : les plus proches acceptées par la souris sont utilisées</translation>
    </message>
    <message>
        <source>On-board profiles</source>
        <translation>Profils de la mémoire interne</translation>
    </message>
    <message>
        <source>The corrected light values could not be saved: the profile file could not be written</source>
        <translation>Les valeurs d’éclairage corrigées n’ont pas pu être enregistrées : le fichier de profil n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>%1 was disconnected</source>
        <translation>%1 a été déconnecté</translation>
    </message>
    <message>
        <source>The config chosen could not be saved: the on-board file could not be written</source>
        <translation>La configuration choisie n’a pas pu être enregistrée : le fichier de la mémoire interne n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>The profile could not be sent to %1: it is not open</source>
        <translation>Le profil n’a pas pu être envoyé à %1 : le périphérique n’est pas ouvert</translation>
    </message>
    <message>
        <source>The profile switch of %1 could not be saved: its profile file could not be written</source>
        <translation>Le changement de profil de %1 n’a pas pu être enregistré : son fichier de profil n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>The profile was deleted, but the on-board keys that switch to it could not be reset: the on-board files could not be written</source>
        <translation>Le profil a été supprimé, mais les touches de la mémoire interne qui basculent vers lui n’ont pas pu être réinitialisées : les fichiers de la mémoire interne n’ont pas pu être écrits</translation>
    </message>
    <message>
        <source>The profile&apos;s buttons could not be sent to %1</source>
        <translation>Les boutons du profil n’ont pas pu être envoyés à %1</translation>
    </message>
    <message>
        <source>The profile&apos;s copy of macro %1 could not be updated: the profile file could not be written</source>
        <translation>La copie de la macro %1 dans le profil n’a pas pu être mise à jour : le fichier de profil n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>The light effect of %1 could not be saved: its profile file could not be written</source>
        <translation>L&apos;effet lumineux de %1 n&apos;a pas pu être enregistré : son fichier de profil n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>The key function of %1 could not be saved: its profile file could not be written</source>
        <translation>La fonction de touche de %1 n&apos;a pas pu être enregistrée : son fichier de profil n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>The profile of %1 could not be reset: its profile file could not be written</source>
        <translation>Le profil de %1 n&apos;a pas pu être réinitialisé : son fichier de profil n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>The reset could not be sent to %1: it is not open</source>
        <translation>La réinitialisation n&apos;a pas pu être envoyée à %1 : il n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>The setting could not be sent to %1: it is not open</source>
        <translation>Le réglage n&apos;a pas pu être envoyé à %1 : il n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>The polling rate of %1 could not be saved: its profile file could not be written</source>
        <translation>Le taux d&apos;interrogation de %1 n&apos;a pas pu être enregistré : son fichier de profil n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>The button&apos;s function could not be sent to %1</source>
        <translation>La fonction du bouton n&apos;a pas pu être envoyée à %1</translation>
    </message>
    <message>
        <source>The config could not be downloaded to %1</source>
        <translation>La configuration n&apos;a pas pu être téléchargée sur %1</translation>
    </message>
    <message>
        <source>The factory settings of %1 could not be restored</source>
        <translation>Les paramètres d&apos;usine de %1 n&apos;ont pas pu être restaurés</translation>
    </message>
    <message>
        <source>The DPI level of %1 could not be saved: its profile file could not be written</source>
        <translation>Le niveau DPI de %1 n&apos;a pas pu être enregistré : son fichier de profil n&apos;a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>DDpiConfigListItem</name>
    <message>
        <source>DDpiConfigListItem</source>
        <translation>DDpiConfigListItem</translation>
    </message>
    <message>
        <source>Sniper</source>
        <translation>Sniper</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>22000</source>
        <translation>22000</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>600</source>
        <translation>600</translation>
    </message>
    <message>
        <source>X/Y:</source>
        <translation>X/Y:</translation>
    </message>
    <message>
        <source>9999</source>
        <translation>9999</translation>
    </message>
    <message>
        <source>DPI level %1</source>
        <translation>Niveau DPI %1</translation>
    </message>
    <message>
        <source>DPI level %1 in the DPI button&apos;s cycle</source>
        <translation>Niveau DPI %1 dans le cycle du bouton DPI</translation>
    </message>
    <message>
        <source>DPI level %1 in use</source>
        <translation>Niveau DPI %1 utilisé</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoItem</name>
    <message>
        <source>DFirwareInfoItem</source>
        <translation>DFirwareInfoItem</translation>
    </message>
    <message>
        <source>NUC,01,KB,ZQ,KBD28,V1.0.0</source>
        <translation>NUC,01,KB,ZQ,KBD28,V1.0.0</translation>
    </message>
    <message>
        <source>Mar 26 2020,20:50:50</source>
        <translation>Mar 26 2020,20:50:50</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>Modèle : %1</translation>
    </message>
    <message>
        <source>Model: %1 (%2)</source>
        <translation>Modèle : %1 (%2)</translation>
    </message>
    <message>
        <source>Firmware version: %1</source>
        <translation>Version du firmware : %1</translation>
    </message>
    <message>
        <source>Build date: unknown</source>
        <translation>Date de compilation : inconnue</translation>
    </message>
    <message>
        <source>Build date: %1</source>
        <translation>Date de compilation : %1</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>DFirwareInfoShow</source>
        <translation>DFirwareInfoShow</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Infos firmware</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DHomeDeviceListItem</name>
    <message>
        <source>DHomeDeviceListItem</source>
        <translation>DHomeDeviceListItem</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>My Keyboard Name</source>
        <translation>Mon clavier</translation>
    </message>
</context>
<context>
    <name>DHomeDeviceListWidget</name>
    <message>
        <source>DHomeDeviceListWidget</source>
        <translation>DHomeDeviceListWidget</translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Périphérique non connecté</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:14pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:14pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:14pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:14pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Afficher le bureau</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Verrouiller le PC</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Ouvrir l’ordinateur</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>Touches combinées</translation>
    </message>
    <message>
        <source>Enter key？</source>
        <translation>Saisir une touche ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Disable Key</source>
        <translation>Désactiver la touche</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select app</source>
        <translation>Choisir l’appli</translation>
    </message>
    <message>
        <source>App path：/usr/share/applications/org.gnome.TextEditor.desktop</source>
        <translation>Chemin : /usr/share/applications/org.gnome.TextEditor.desktop</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Choisir un logiciel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The program no longer exists: %1</source>
        <translation>Le programme n’existe plus : %1</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Choisir le programme</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Saisir le texte...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DLinkagePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Linkage</source>
        <translation>Liaison</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation>Mode de lecture</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Lire une fois</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Lire plusieurs fois</translation>
    </message>
    <message>
        <source>Continuous playback on/off</source>
        <translation>Lecture continue on/off</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Lire tant que la touche est enfoncée</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Attribuer une macro</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Répétitions</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Répétitions 1,2,3...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>There is no macro yet: record one on the macro page first</source>
        <translation>Aucune macro pour l’instant : enregistrez-en d’abord une sur la page Macro</translation>
    </message>
    <message>
        <source>Please choose a macro</source>
        <translation>Veuillez choisir une macro</translation>
    </message>
    <message>
        <source>Macro deleted</source>
        <translation>Macro supprimée</translation>
    </message>
    <message>
        <source>This macro was deleted</source>
        <translation>Cette macro a été supprimée</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Macro01</source>
        <translation>Macro01</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Attribution</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Mouse Event of the chosen event</source>
        <translation>Souris de l'événement choisi</translation>
    </message>
    <message>
        <source>Keyboard Event of the chosen event</source>
        <translation>Clavier de l'événement choisi</translation>
    </message>
    <message>
        <source>Mouse Event to insert</source>
        <translation>Souris à insérer</translation>
    </message>
    <message>
        <source>Keyboard Event to insert</source>
        <translation>Clavier à insérer</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Macro Group </source>
        <translation>Groupe de macros </translation>
    </message>
    <message>
        <source>Delay setting</source>
        <translation>Réglage du délai</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Enregistrer les délais</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Sans délai</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Délai par défaut</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Keys and clicks are recorded while one of this program&apos;s windows has the focus</source>
        <translation>Les touches et les clics sont enregistrés tant qu’une fenêtre de ce programme a le focus</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Macro record</source>
        <translation>Enregistrement de macro</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Enregistrement vide</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 MS</translation>
    </message>
    <message>
        <source>Insert Macro</source>
        <translation>Insérer une macro</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Insérer un événement après</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Insérer un événement avant</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Veuillez appuyer sur une touche</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Veuillez saisir le délai</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Appui touche</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>The macro file could not be written</source>
        <translation>Impossible d’écrire le fichier de macros</translation>
    </message>
    <message>
        <source>The macro file could not be read: it was kept aside and a new one was made</source>
        <translation>Le fichier de macros est illisible : il a été mis de côté et un nouveau a été créé</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>Échec de l’ajout de la macro</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Macro ajoutée</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Le nom de la macro ne peut pas être vide</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Macro renommée</translation>
    </message>
    <message>
        <source>Modify macro name failed</source>
        <translation>Échec du renommage de la macro</translation>
    </message>
    <message>
        <source>Delete macro failed</source>
        <translation>Échec de la suppression de la macro</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Macro supprimée</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Veuillez d’abord sélectionner une macro</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Veuillez d’abord sélectionner une position</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Le nombre maximal d’événements enregistrés est atteint</translation>
    </message>
    <message>
        <source>Insert failed</source>
        <translation>Échec de l’insertion</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Inséré</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to 65535</source>
        <translation>Le délai doit être un nombre entre 0 et 65535</translation>
    </message>
    <message>
        <source>Please select a mouse button</source>
        <translation>Veuillez sélectionner un bouton de souris</translation>
    </message>
    <message>
        <source>Modify failed</source>
        <translation>Échec de la modification</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Clear record macro failed</source>
        <translation>Échec de l’effacement de l’enregistrement</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Enregistrement de la macro effacé</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Échec du déplacement</translation>
    </message>
    <message>
        <source>Stop recording first</source>
        <translation>Arrêtez d’abord l’enregistrement</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Dossier d’enregistrement</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Veuillez d’abord sélectionner le dossier d’enregistrement</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Échec de l’exportation de la macro</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Macro exportée</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Ouvrir un fichier de macro</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Fichiers de macros (*.xml)</translation>
    </message>
    <message>
        <source>The chosen file is no longer there</source>
        <translation>Le fichier choisi n’existe plus</translation>
    </message>
    <message>
        <source>The chosen file is not a macro file</source>
        <translation>Le fichier choisi n’est pas un fichier de macro</translation>
    </message>
    <message>
        <source>The chosen file holds no macro</source>
        <translation>Le fichier choisi ne contient aucune macro</translation>
    </message>
    <message>
        <source>The macro holds more than %1 events and is not imported</source>
        <translation>La macro compte plus de %1 événements et n’est pas importée</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Échec de l’importation de la macro</translation>
    </message>
    <message numerus="yes">
        <source>Import macro successful; %n event(s) could not be used and were left out</source>
        <translation>
            <numerusform>Macro importée ; %n événement inutilisable a été ignoré</numerusform>
            <numerusform>Macro importée ; %n événements inutilisables ont été ignorés</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing the macro file: %1%</source>
        <translation>Importation du fichier de macro : %1%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Macro importée</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>The recorded events could not be saved</source>
        <translation>Impossible d’enregistrer les événements capturés</translation>
    </message>
    <message>
        <source>Whether to delete the macro &quot;%1&quot;?</source>
        <translation>Supprimer la macro « %1 » ?</translation>
    </message>
    <message>
        <source>These keys play it and go back to their default: %1</source>
        <translation>Ces touches exécutent cette macro et reprendront leur fonction par défaut : %1</translation>
    </message>
    <message>
        <source>Whether to delete the event &quot;%1&quot;?</source>
        <translation>Supprimer l’événement « %1 » ?</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Importer une macro</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>Nouvelle macro</translation>
    </message>
    <message>
        <source>Default delay in ms</source>
        <translation>Délai par défaut en ms</translation>
    </message>
    <message>
        <source>Clear the events</source>
        <translation>Effacer les événements</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Durée totale</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Delay in ms</source>
        <translation>Délai en ms</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>DMainWidget</source>
        <translation>DMainWidget</translation>
    </message>
    <message>
        <source>ZELVIK</source>
        <translation>ZELVIK</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>ACCUEIL</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>PÉRIPHÉRIQUE</translation>
    </message>
    <message>
        <source>MACRO</source>
        <translation>MACRO</translation>
    </message>
    <message>
        <source>LINKAGE</source>
        <translation>LIAISON</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Ré&amp;duire</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>&amp;Agrandir</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>the device is not in the list of upgradeable devices</source>
        <translation>le périphérique ne figure pas dans la liste des périphériques à mettre à jour</translation>
    </message>
    <message>
        <source>the device is no longer connected</source>
        <translation>le périphérique n’est plus connecté</translation>
    </message>
    <message>
        <source>the device has not told its serial number yet</source>
        <translation>le périphérique n’a pas encore communiqué son numéro de série</translation>
    </message>
    <message>
        <source>there is no firmware image for this device</source>
        <translation>il n’existe aucune image de firmware pour ce périphérique</translation>
    </message>
    <message>
        <source>the firmware image is damaged</source>
        <translation>l’image du firmware est endommagée</translation>
    </message>
    <message>
        <source>the firmware image is not for this device</source>
        <translation>l’image du firmware n’est pas destinée à ce périphérique</translation>
    </message>
    <message>
        <source>several bootloaders are present and the keyboard&apos;s USB socket is unknown</source>
        <translation>plusieurs bootloaders sont présents et le port USB du clavier est inconnu</translation>
    </message>
    <message>
        <source>two bootloaders in the keyboard&apos;s USB socket cannot be told apart</source>
        <translation>deux bootloaders sur le port USB du clavier ne peuvent pas être distingués</translation>
    </message>
    <message>
        <source>another upgrade is under way</source>
        <translation>une autre mise à jour est en cours</translation>
    </message>
    <message>
        <source>the device&apos;s bootloader is gone; plug the device in again</source>
        <translation>le bootloader du périphérique a disparu ; rebranchez le périphérique</translation>
    </message>
    <message>
        <source>the device could not be sent into its bootloader</source>
        <translation>le périphérique n’a pas pu passer en mode bootloader</translation>
    </message>
    <message>
        <source>the device did not enter its bootloader</source>
        <translation>le périphérique n’est pas passé en mode bootloader</translation>
    </message>
    <message>
        <source>the device did not come back with its new firmware</source>
        <translation>le périphérique n’est pas revenu avec son nouveau firmware</translation>
    </message>
    <message>
        <source>the device came back with version %1</source>
        <translation>le périphérique est revenu avec la version %1</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>A firmware upgrade is running. If the program quits now, the device may be left without working firmware. Quit anyway?</source>
        <translation>Une mise à jour du firmware est en cours. Si le programme est fermé maintenant, le périphérique risque de se retrouver sans firmware fonctionnel. Quitter quand même ?</translation>
    </message>
    <message>
        <source>the program quits</source>
        <translation>le programme se ferme</translation>
    </message>
    <message>
        <source>Start with the system could not be set up; it is off</source>
        <translation>Le démarrage automatique n’a pas pu être configuré ; il est désactivé</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 holds no firmware information</source>
        <translation>%1 ne contient aucune information de firmware</translation>
    </message>
    <message>
        <source>%1 is for another model</source>
        <translation>%1 est destiné à un autre modèle</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1. A second start of the program would not be noticed. That folder must be yours and private to you (chmod 700), or be removed; then start the program again.</source>
        <translation>%1. Un second démarrage du programme ne serait pas détecté. Ce dossier doit vous appartenir et vous être réservé (chmod 700), ou être supprimé ; relancez ensuite le programme.</translation>
    </message>
    <message>
        <source>%1 does not say which device it is and is not used. Plug it in again to retry.</source>
        <translation>%1 n’indique pas de quel périphérique il s’agit et n’est pas utilisé. Rebranchez-le pour réessayer.</translation>
    </message>
    <message>
        <source>%1 cannot be opened and is not used. Plug it in again to retry.</source>
        <translation>%1 ne peut pas être ouvert et n’est pas utilisé. Rebranchez-le pour réessayer.</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Mouse Key</source>
        <translation>Bouton souris</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Bouton central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Bouton latéral Précédent</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Bouton latéral Suivant</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Molette bas</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Molette haut</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Bouton Sniper</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DMouseLightPage</name>
    <message>
        <source>DMouseLightPage</source>
        <translation>DMouseLightPage</translation>
    </message>
    <message>
        <source>Light Around</source>
        <translation>Contour lumineux</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Scroll lights follow Light Around</source>
        <translation>L’éclairage de la molette suit le contour lumineux</translation>
    </message>
    <message>
        <source>Logo lights follow Light Around</source>
        <translation>L’éclairage du logo suit le contour lumineux</translation>
    </message>
    <message>
        <source>The light link could not be saved: the profile file could not be written</source>
        <translation>Le lien de l’éclairage n’a pas pu être enregistré : le fichier de profil n’a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>DMousePage</name>
    <message>
        <source>DMousePage</source>
        <translation>DMousePage</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Cycle DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Suivant_G</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Précédent_G</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Suivant_D</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Précédent_D</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Lire une fois</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Lire plusieurs fois</translation>
    </message>
    <message>
        <source>Continuous playback on/off</source>
        <translation>Lecture continue on/off</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Lire tant que la touche est enfoncée</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Bouton central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Défiler haut</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Défiler bas</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Bouton Sniper</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Afficher le bureau</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Ouvrir l’ordinateur</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Verrouiller le PC</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Set on %1: this button does what %1 does</source>
        <translation>Se règle sur %1 : ce bouton fait ce que fait %1</translation>
    </message>
</context>
<context>
    <name>DMousePerformanceView</name>
    <message>
        <source>DMousePerformanceView</source>
        <translation>DMousePerformanceView</translation>
    </message>
    <message>
        <source>Mouse Properties:</source>
        <translation>Propriétés de la souris :</translation>
    </message>
    <message>
        <source>125Hz</source>
        <translation>125Hz</translation>
    </message>
    <message>
        <source>250Hz</source>
        <translation>250Hz</translation>
    </message>
    <message>
        <source>500Hz</source>
        <translation>500Hz</translation>
    </message>
    <message>
        <source>1000Hz</source>
        <translation>1000Hz</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Réinitialiser le profil actuel</translation>
    </message>
    <message>
        <source>Desktop mouse settings</source>
        <translation>Réglages souris du bureau</translation>
    </message>
    <message>
        <source>This desktop&apos;s mouse settings could not be opened</source>
        <translation>Impossible d’ouvrir les réglages de souris de ce bureau</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>Taux d’interrogation</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume -</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DOnboardPage</name>
    <message>
        <source>DOnboardPage</source>
        <translation>DOnboardPage</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Réattribuer</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>Touches combinées</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Changer de profil</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Lancer un programme</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Si Win Lock est activé :</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Désactiver la touche Windows</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Désactiver Alt+F4</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Désactiver Maj+Tab</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Désactiver Alt+Tab</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Réinitialiser le profil actuel</translation>
    </message>
    <message>
        <source>Windows Keyboard Properties</source>
        <translation>Propriétés du clavier Windows</translation>
    </message>
    <message>
        <source>The switches could not be saved in the profile file</source>
        <translation>Impossible d’enregistrer les options dans le fichier de profil</translation>
    </message>
    <message>
        <source>No keyboard settings of this desktop were found</source>
        <translation>Aucun réglage clavier de ce bureau n’a été trouvé</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>DSettingsDia</source>
        <translation>DSettingsDia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Démarrage auto</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Lancer au démarrage du système (réduit)</translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Fermer dans la zone de notification</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Vérifier le firmware</translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation>Lien Taobao</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Envoyer un avis</translation>
    </message>
    <message>
        <source>Zelvik</source>
        <translation>Zelvik</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Copyright (C) Zelvik. All rights reserved.</source>
        <translation>Copyright (C) Zelvik. Tous droits réservés.</translation>
    </message>
    <message>
        <source>V_2020.03.17.0001</source>
        <translation>V_2020.03.17.0001</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Aucun périphérique à mettre à jour</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Réglage enregistré</translation>
    </message>
    <message>
        <source>This language cannot be loaded: its translation file is missing or damaged</source>
        <translation>Impossible de charger cette langue : son fichier de traduction est absent ou endommagé</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>This build contains no firmware images</source>
        <translation>Cette version ne contient aucune image de firmware</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved: the settings file could not be written</source>
        <translation>« %1 » n’a pas été enregistré : le fichier des réglages n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not set: the program&apos;s folder name holds characters that an autostart entry cannot hold</source>
        <translation>« %1 » n’a pas été activé : le nom du dossier du programme contient des caractères qu’une entrée de démarrage automatique ne peut pas contenir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved: the autostart entry could not be written</source>
        <translation>« %1 » n’a pas été enregistré : l’entrée de démarrage automatique n’a pas pu être écrite</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved: the autostart entry could not be removed</source>
        <translation>« %1 » n’a pas été enregistré : l’entrée de démarrage automatique n’a pas pu être supprimée</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>한자</source>
        <translation>한자</translation>
    </message>
    <message>
        <source>한영</source>
        <translation>한영</translation>
    </message>
    <message>
        <source>Soft keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
</context>
<context>
    <name>DTipInfoDia</name>
    <message>
        <source>DTipInfoDia</source>
        <translation>DTipInfoDia</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Do you want to save the current light mode to the device?</source>
        <translation>Voulez-vous enregistrer le mode d’éclairage actuel dans le périphérique ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>DUpdateFirmwareDia</source>
        <translation>DUpdateFirmwareDia</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>If the firmware is being upgraded, do not unplug the device!</source>
        <translation>Pendant la mise à jour du firmware, ne débranchez pas le périphérique !</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Mise à jour réussie</translation>
    </message>
</context>
<context>
    <name>DamagedFiles</name>
    <message>
        <source>%1 was damaged and has been kept as %2; defaults are used</source>
        <translation>%1 était endommagé et a été conservé sous %2 ; les valeurs par défaut sont utilisées</translation>
    </message>
</context>
<context>
    <name>DmouseConfigView</name>
    <message>
        <source>DmouseConfigView</source>
        <translation>DmouseConfigView</translation>
    </message>
    <message>
        <source>Enable X/Y</source>
        <translation>Activer X/Y</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>99999</source>
        <translation>99999</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>X resolution</source>
        <translation>Résolution X</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>Résolution Y</translation>
    </message>
    <message>
        <source>Some DPI values of this profile were out of range: the nearest the mouse takes are used</source>
        <translation>Certaines valeurs DPI de ce profil étaient hors limites : les plus proches acceptées par la souris sont utilisées</translation>
    </message>
    <message>
        <source>The DPI level could not be saved: the profile file could not be written</source>
        <translation>Le niveau DPI n&apos;a pas pu être enregistré : le fichier de profil n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>The DPI level in use could not be saved: the profile file could not be written</source>
        <translation>Le niveau DPI utilisé n’a pas pu être enregistré : le fichier de profil n’a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs and launchers (*)</source>
        <translation>Programmes et lanceurs (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Exe Crash</source>
        <translation>Plantage du programme</translation>
    </message>
    <message>
        <source>I&apos;m very sorroy for this crash !</source>
        <translation>Désolé : le programme s’est arrêté de façon inattendue.</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Cor./Angl.</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>UpdateFirmwareInfoItem</source>
        <translation>UpdateFirmwareInfoItem</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Appareil :</translation>
    </message>
    <message>
        <source>Default LikeName</source>
        <translation>Nom par défaut</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Version actuelle :</translation>
    </message>
    <message>
        <source>V1.00.00</source>
        <translation>V1.00.00</translation>
    </message>
    <message>
        <source>Upgrade progress:</source>
        <translation>Progression :</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nouvelle version :</translation>
    </message>
    <message>
        <source>V1.00.11</source>
        <translation>V1.00.11</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Waiting for the bootloader...</source>
        <translation>En attente du bootloader...</translation>
    </message>
    <message>
        <source>Waiting for the keyboard to return...</source>
        <translation>En attente du retour du clavier...</translation>
    </message>
</context>
<context>
    <name>deleteBasicColorItemTool</name>
    <message>
        <source>Delete colour</source>
        <translation>Supprimer la couleur</translation>
    </message>
</context>
<context>
    <name>firmwareOutcomeText</name>
    <message>
        <source>the device was disconnected during the upgrade</source>
        <translation>le périphérique a été déconnecté pendant la mise à jour</translation>
    </message>
    <message>
        <source>the bootloader refused block %1 of %2</source>
        <translation>le bootloader a refusé le bloc %1 sur %2</translation>
    </message>
    <message>
        <source>the bootloader refused a block</source>
        <translation>le bootloader a refusé un bloc</translation>
    </message>
    <message>
        <source>the bootloader stopped answering at block %1 of %2</source>
        <translation>le bootloader a cessé de répondre au bloc %1 sur %2</translation>
    </message>
    <message>
        <source>the bootloader stopped answering</source>
        <translation>le bootloader a cessé de répondre</translation>
    </message>
    <message>
        <source>a block could not be sent to the bootloader</source>
        <translation>un bloc n’a pas pu être envoyé au bootloader</translation>
    </message>
    <message>
        <source>the bootloader could not be opened</source>
        <translation>le bootloader n’a pas pu être ouvert</translation>
    </message>
    <message>
        <source>the upgrade was cancelled</source>
        <translation>la mise à jour a été annulée</translation>
    </message>
    <message>
        <source>the bootloader did not take the image</source>
        <translation>le bootloader n’a pas accepté l’image</translation>
    </message>
    <message>
        <source>%1 (tried %2 times)</source>
        <translation>%1 (%2 tentatives)</translation>
    </message>
    <message>
        <source>checksum wrong</source>
        <translation>somme de contrôle incorrecte</translation>
    </message>
    <message>
        <source>checksum wrong on line %1</source>
        <translation>somme de contrôle incorrecte à la ligne %1</translation>
    </message>
    <message>
        <source>the image is larger than the chip&apos;s memory</source>
        <translation>l’image dépasse la mémoire de la puce</translation>
    </message>
    <message>
        <source>line %1 lies past the chip&apos;s memory</source>
        <translation>la ligne %1 dépasse la mémoire de la puce</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>le fichier est tronqué</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier est illisible</translation>
    </message>
    <message>
        <source>the file is not a valid image (%1)</source>
        <translation>le fichier n’est pas une image valide (%1)</translation>
    </message>
    <message>
        <source>the file is not a valid image: %1 on line %2</source>
        <translation>le fichier n’est pas une image valide : %1 à la ligne %2</translation>
    </message>
</context>
<context>
    <name>keyAccessibleName</name>
    <message>
        <source>Left %1</source>
        <translation>%1 gauche</translation>
    </message>
    <message>
        <source>Right %1</source>
        <translation>%1 droite</translation>
    </message>
    <message>
        <source>%1, remapped to %2</source>
        <translation>%1, réattribuée à %2</translation>
    </message>
    <message>
        <source>%1, disabled</source>
        <translation>%1, désactivée</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
    </message>
</context>
<context>
    <name>keyBindingReferences</name>
    <message>
        <source>%1, on-board default layer</source>
        <translation>%1, couche par défaut de la mémoire interne</translation>
    </message>
    <message>
        <source>%1, on-board FN1 layer</source>
        <translation>%1, couche FN1 de la mémoire interne</translation>
    </message>
</context>
<context>
    <name>keyBindingText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>once</source>
        <translation>une fois</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n fois</numerusform>
            <numerusform>%n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>on/off</source>
        <translation>on/off</translation>
    </message>
    <message>
        <source>while held</source>
        <translation>tant que maintenue</translation>
    </message>
    <message>
        <source>Remap</source>
        <translation>Réattribution</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Macro %1</source>
        <translation>Macro %1</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches combinées</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
</context>
<context>
    <name>keyboardImagePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>keyboardKeyTool</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Réattribuer</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>Touches combinées</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Changer de profil</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Lancer un programme</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Non réattribuable</translation>
    </message>
</context>
<context>
    <name>keyboardPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>??</source>
        <translation>??</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>mouseLightButtonCustom</name>
    <message>
        <source>Light %1</source>
        <translation>Lumière %1</translation>
    </message>
</context>
<context>
    <name>onboardExplainDia</name>
    <message>
        <source>onboardExplainDia</source>
        <translation>onboardExplainDia</translation>
    </message>
    <message>
        <source>APP mode:</source>
        <translation>Mode appli :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, the function of button customization can only be used when the app is opened. The customized content can only be saved on the computer, and it does not support downloading to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;En mode application, les touches personnalisées ne fonctionnent que lorsque le logiciel est ouvert. Les personnalisations sont enregistrées uniquement sur l’ordinateur et ne peuvent pas être transférées vers le clavier.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Onboard Editor:</source>
        <translation>Mémoire interne :</translation>
    </message>
    <message>
        <source>In onboard editing mode, the interactive light effect is invalid.</source>
        <translation>En mode d’édition de la mémoire interne, les effets lumineux interactifs sont inactifs.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Les touches personnalisées peuvent être transférées et enregistrées dans le clavier. La mémoire interne comporte deux couches : la couche par défaut et la couche FN1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default layer:</source>
        <translation>Couche par défaut :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press the key directly to send the code.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Appuyez directement sur la touche pour envoyer le code.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>FN1 layer:</source>
        <translation>Couche FN1 :</translation>
    </message>
    <message>
        <source>1.Select a key and set it to FN1.</source>
        <translation>1. Sélectionnez une touche et définissez-la comme FN1.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2.Send the code by combining with the custom FN1 key.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2. Envoyez le code en combinaison avec la touche FN1 personnalisée.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>Couches :</translation>
    </message>
    <message>
        <source>Default Layer.</source>
        <translation>Couche par défaut.</translation>
    </message>
    <message>
        <source>FN Layer – Factory Preset FN functions.</source>
        <translation>Couche FN – fonctions FN d’usine.</translation>
    </message>
    <message>
        <source>FN1 Layer – Can be customized.</source>
        <translation>Couche FN1 – personnalisable.</translation>
    </message>
</context>
<context>
    <name>onboardJobProgress</name>
    <message>
        <source>Downloading %1%</source>
        <translation>Téléchargement %1%</translation>
    </message>
    <message>
        <source>Restoring %1%</source>
        <translation>Restauration %1%</translation>
    </message>
    <message>
        <source>%1 was unplugged; the download did not finish</source>
        <translation>%1 a été débranché ; le téléchargement n&apos;est pas terminé</translation>
    </message>
    <message>
        <source>%1 was unplugged; the factory reset did not finish</source>
        <translation>%1 a été débranché ; la réinitialisation n&apos;est pas terminée</translation>
    </message>
</context>
<context>
    <name>onboardKeyboardKeyTool</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Non réattribuable</translation>
    </message>
</context>
<context>
    <name>onboardProfileMenuToolWidget</name>
    <message>
        <source>onboardProfileMenuToolWidget</source>
        <translation>onboardProfileMenuToolWidget</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>QWERTY</source>
        <translation>QWERTY</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>Mac</translation>
    </message>
    <message>
        <source>Dvorak</source>
        <translation>Dvorak</translation>
    </message>
    <message>
        <source>Clean layer</source>
        <translation>Vider la couche</translation>
    </message>
</context>
<context>
    <name>proFileOperateMenuToolWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>profileListItem</name>
    <message>
        <source>profileListItem</source>
        <translation>profileListItem</translation>
    </message>
    <message>
        <source>Profile01</source>
        <translation>Profil01</translation>
    </message>
</context>
<context>
    <name>startupPreferences</name>
    <message>
        <source>Language setting was not valid; English is used</source>
        <translation>Le réglage de langue n’était pas valide ; l’anglais est utilisé</translation>
    </message>
    <message>
        <source>The translation of the chosen language is missing; English is used</source>
        <translation>La traduction de la langue choisie est absente ; l’anglais est utilisé</translation>
    </message>
    <message>
        <source>Theme setting was not valid; the Dark theme is used</source>
        <translation>Le réglage de thème n’était pas valide ; le thème Sombre est utilisé</translation>
    </message>
</context>
<context>
    <name>swatchAccess</name>
    <message>
        <source>%1 swatch</source>
        <translation>Nuance %1</translation>
    </message>
    <message>
        <source>Custom swatch %1, %2</source>
        <translation>Nuance personnalisée %1, %2</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
</context>
<context>
    <name>textLengthNote</name>
    <message>
        <source>Enter the text the key is to type first</source>
        <translation>Saisissez d&apos;abord le texte que la touche doit taper</translation>
    </message>
    <message>
        <source>%1 / %2 characters</source>
        <translation>%1 / %2 caractères</translation>
    </message>
    <message>
        <source>A text holds at most %1 characters: %2 beyond that were left out</source>
        <translation>Un texte contient au plus %1 caractères : les %2 au-delà ont été omis</translation>
    </message>
</context>
<context>
    <name>upgradeOutcomeLabel</name>
    <message>
        <source>Upgrade result</source>
        <translation>Résultat de la mise à jour</translation>
    </message>
    <message>
        <source>Upgrade complete</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <source>Upgrade complete: the device now runs version %1</source>
        <translation>Mise à jour terminée : le périphérique exécute désormais la version %1</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Upgrade failed: %1</source>
        <translation>Échec de la mise à jour : %1</translation>
    </message>
</context>
<context>
    <name>keyboardReach</name>
    <message>
        <source>Takes the next key you press. Escape leaves the field.</source>
        <translation>Prend la prochaine touche pressée. Échap quitte le champ.</translation>
    </message>
</context>
</TS>
