$PROBLEM
    TITLE='A transformation and a save';
    FILE='student.don';
    OBJECTS=4;
    ADD=1;
$OBJECTS
    NAMES=SUBJECT,GROUP,X,Y,DIFF;
    LABEL=SUBJECT;
$TRANSFORMATIONS
    DIFF = Y - X;
$SAVE
    FILE='student-diff.don';
    OBJECTS=GROUP,DIFF;
$/
$STOP$/
