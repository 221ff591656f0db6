$PROBLEM
    TITLE='One-way analysis of variance: four doses';
    FILE='doses.don';
    OBJECTS=9;
$OBJECTS
    NAMES=DOSE,A1,A2,A3,A4,B1,B2,B3,B4;
$CATEGORIES
    CODES(DOSE)=1,2,3,4;
    NAMES(DOSE)=d1,d2,d3,d4;
$/
$DESIGN
    USE=DOSE,A1;
    GFACTORS=1;
    GSYMBOLS=D;
    DEPENDENT=1;
    STATISTICS;
$/
$COMPARISONS
    ANOVA;
    FORMULAS=D ? D1,D4;
$/
$STOP$/
