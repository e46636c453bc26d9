// A command that leans on another command of its layer.
#include "report/report_panel.h"
