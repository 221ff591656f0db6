$PROBLEME
    TITRE='Une transformation et une sauvegarde';
    FICHIER='student.don';
    OBJETS=4;
    ADD=1;
$OBJETS
    NOMS=SUJET,GROUPE,X,Y,ECART;
    LABEL=SUJET;
$TRANSFORMATIONS
    ECART = Y - X;
$SAUVEGARDE
    FICHIER='student-ecart.don';
    OBJETS=GROUPE,ECART;
$/
$STOP$/
