$PROBLEME
    TITRE='Analyse de variance a un facteur: quatre doses';
    FICHIER='doses.don';
    OBJETS=9;
$OBJETS
    NOMS=DOSE,A1,A2,A3,A4,B1,B2,B3,B4;
$CATEGORIES
    CODES(DOSE)=1,2,3,4;
    NOMS(DOSE)=d1,d2,d3,d4;
$/
$PLAN
    UTILES=DOSE,A1;
    GFACTEURS=1;
    GSYMBOLES=D;
    DEPENDANTES=1;
    STATISTIQUES;
$/
$COMPARAISONS
    ANOVA;
    FORMULES=D ? D1,D4;
$/
$STOP$/
