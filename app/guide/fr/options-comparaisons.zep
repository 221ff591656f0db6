$PROBLEME
    TITRE='Tendance des doses et options des comparaisons';
    FICHIER='doses.don';
    OBJETS=9;
$OBJETS
    NOMS=DOSE,A1,A2,A3,A4,B1,B2,B3,B4;
$CATEGORIES
    CODES(DOSE)=1,2,3,4;
$/
$PLAN
    UTILES=DOSE,A1,B1;
    GFACTEURS=1;
    GSYMBOLES=D;
    GMAXIMUM=10;
    GLABELS='dose 1','dose 2','dose 4','dose 8';
    DEPENDANTES=1;
    COVARIABLES=1;
    VNOMS=A1,B1;
$/
$COMPARAISONS
    FORMULES=LIND ? -LIND;
    RABSCISSES=1,2,4,8;
    PARTITION;
    NO TABLE;
    DESCRIPTION=COEFF,STAT;
    NO SPECIFIQUE;
    HYPOTHESES=0;
    PROTOCOLE;
    PFICHIER='doses-derive.don';
    PFORMAT='(A8,(T9,4F10.3))';
$/
$PLAN
    UTILES=DOSE,A1,A2,A3,A4;
    GFACTEURS=1;
    GSYMBOLES=D;
    OCCASIONS=4;
    OFACTEURS=1;
    ONOMS=TEMPS;
    OSYMBOLES=T;
    OSTRUCTURE(TEMPS)=1,2,3,4;
    OPOIDS=1,1,1,1;
    OLABELS='t1','t2','t3','t4';
    DEPENDANTES=1;
    COVARIABLES=0;
    KALDER='doses.kal';
$/
$COMPARAISONS
    FORMULES=T ? D.T;
    UNIVARIE;
    ANOVA;
$/
$STOP$/
