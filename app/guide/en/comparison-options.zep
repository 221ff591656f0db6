$PROBLEM
    TITLE='Trend of the doses and options of the comparisons';
    FILE='doses.don';
    OBJECTS=9;
$OBJECTS
    NAMES=DOSE,A1,A2,A3,A4,B1,B2,B3,B4;
$CATEGORIES
    CODES(DOSE)=1,2,3,4;
$/
$DESIGN
    USE=DOSE,A1,B1;
    GFACTORS=1;
    GSYMBOLS=D;
    GMAXIMUM=10;
    GLABELS='dose 1','dose 2','dose 4','dose 8';
    DEPENDENT=1;
    COVARIABLES=1;
    VNAMES=A1,B1;
$/
$COMPARISONS
    FORMULAS=LIND ? -LIND;
    XCOEFFICIENTS=1,2,4,8;
    PARTITION;
    NO TABLE;
    DESCRIPTION=COEFF,STAT;
    NO SPECIFIC;
    HYPOTHESES=0;
    PROTOCOL;
    PFILE='doses-derived.don';
    PFORMAT='(A8,(T9,4F10.3))';
$/
$DESIGN
    USE=DOSE,A1,A2,A3,A4;
    GFACTORS=1;
    GSYMBOLS=D;
    OCCASIONS=4;
    OFACTORS=1;
    ONAMES=TIME;
    OSYMBOLS=T;
    OSTRUCTURE(TIME)=1,2,3,4;
    OWEIGHTS=1,1,1,1;
    OLABELS='t1','t2','t3','t4';
    DEPENDENT=1;
    COVARIABLES=0;
    KALDER='doses.kal';
$/
$COMPARISONS
    FORMULAS=T ? D.T;
    UNIVARIATE;
    ANOVA;
$/
$STOP$/
