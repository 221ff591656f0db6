$PROBLEME
    TITRE='Mesures repetees avec deux facteurs intra-sujets';
    FICHIER='doses.don';
    OBJETS=9;
$OBJETS
    NOMS=DOSE,A1,A2,A3,A4,B1,B2,B3,B4;
$CATEGORIES
    CODES(DOSE)=1,2,3,4;
$/
$PLAN
    GFACTEURS=1;
    GSYMBOLES=D;
    OCCASIONS=8;
    OFACTEURS=2;
    ONOMS=BLOC,TEMPS;
    OSYMBOLES=B,T;
    OSTRUCTURE(BLOC)=1,1,1,1,2,2,2,2;
    OSTRUCTURE(TEMPS)=1,2,3,4,1,2,3,4;
    DEPENDANTES=1;
    VNOMS=SCORE;
$/
$COMPARAISONS
    ANOVA;
    FORMULES=B ? T ? D.B;
$/
$STOP$/
