/* Resource ids shared by the resource scripts and the code. */
#define KAZCALC_ICON 1
