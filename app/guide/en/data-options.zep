$PROBLEM
    TITLE='Reading the data, transformations and a save';
    FILE='student.don';
    FORMAT=FREE;
    OBJECTS=4;
    ADD=2;
    SUBJECTS=10;
    DATA;
    BRIEF;
$OBJECTS
    NAMES=SUBJECT,GROUP,X,Y,DIFF,SIDE;
    LABEL=SUBJECT;
    USE=GROUP,X,Y,DIFF,SIDE;
    MISSING(X)=-99;
    MINIMUM(Y)=-5;
    MAXIMUM(Y)=5;
    COMPLETE;
$CATEGORIES
    CODES(GROUP)=1,2;
    BOUNDS(X)=0,1,2,5;
$TRANSFORMATIONS
    DIFF = Y - X;
    IF(DIFF>0)THEN; SIDE=1; ELSE; SIDE=-1; ENDIF;
    IF(DIFF=0)THEN; SIDE=0; ENDIF;
    DO_ I=3>4; &X(I)=&X(I)*10; ENDDO;
$SAVE
    FILE='student-options.don';
    OBJECTS=GROUP,X,Y,DIFF,SIDE;
    FORMAT='(F3.0,4F8.2)';
$/
$STOP$/
