/* Help context numbers of the window's controls. Read by the C++ code and,
   through #include in the [MAP] section, by the help projects, whose
   compiler accepts only plain "#define NAME number" lines with spaces:
   no tabs and no comment after a number. Context 0 asks for the help
   file's default topic and needs no entry here. */
#ifndef GNOLVANE_HELP_CONTEXTS_H
#define GNOLVANE_HELP_CONTEXTS_H

#define IDH_PAGE_CONTROL 5
#define IDH_HOUR_LINE_ANGLES 6
#define IDH_TWO_HOUR_LINES 7
#define IDH_THREE_HOUR_LINES 8
#define IDH_METHOD_EQUINOXES 9
#define IDH_MANY_HOUR_LINES 10
#define IDH_WALL_MEASURE 11
#define IDH_PRECISION 12
#define IDH_DRAWING 13
#define IDH_DOCUMENTS 14
#define IDH_SUN_SHADOW 15
#define IDH_PHOTO 16
#define IDH_COMMAND_LINE 17

#endif
