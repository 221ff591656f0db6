$PROBLEME
    TITRE='Lecture des donnees, transformations et sauvegarde';
    FICHIER='student.don';
    FORMAT=LIBRE;
    OBJETS=4;
    ADD=2;
    SUJETS=10;
    DONNEES;
    BREF;
$OBJETS
    NOMS=SUJET,GROUPE,X,Y,ECART,SIGNE;
    LABEL=SUJET;
    UTILES=GROUPE,X,Y,ECART,SIGNE;
    MANQUANT(X)=-99;
    MINIMUM(Y)=-5;
    MAXIMUM(Y)=5;
    COMPLETS;
$CATEGORIES
    CODES(GROUPE)=1,2;
    BORNES(X)=0,1,2,5;
$TRANSFORMATIONS
    ECART = Y - X;
    IF(ECART>0)THEN; SIGNE=1; ELSE; SIGNE=-1; ENDIF;
    IF(ECART=0)THEN; SIGNE=0; ENDIF;
    DO_ I=3>4; &X(I)=&X(I)*10; ENDDO;
$SAUVEGARDE
    FICHIER='student-options.don';
    OBJETS=GROUPE,X,Y,ECART,SIGNE;
    FORMAT='(F3.0,4F8.2)';
$/
$STOP$/
