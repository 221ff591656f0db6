$PROBLEM
    TITLE='Repeated measures: two occasion factors';
    FILE='doses.don';
    OBJECTS=9;
$OBJECTS
    NAMES=DOSE,A1,A2,A3,A4,B1,B2,B3,B4;
$CATEGORIES
    CODES(DOSE)=1,2,3,4;
$/
$DESIGN
    GFACTORS=1;
    GSYMBOLS=D;
    OCCASIONS=8;
    OFACTORS=2;
    ONAMES=BLOCK,TIME;
    OSYMBOLS=B,T;
    OSTRUCTURE(BLOCK)=1,1,1,1,2,2,2,2;
    OSTRUCTURE(TIME)=1,2,3,4,1,2,3,4;
    DEPENDENT=1;
    VNAMES=SCORE;
$/
$COMPARISONS
    ANOVA;
    FORMULAS=B ? T ? D.B;
$/
$STOP$/
