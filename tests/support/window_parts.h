// The main window with the headers of its pages and panels, for programs
// that reach into them (tests, tools, benchmarks).
#pragma once

#include "gui/documents/dial_documents.h"
#include "gui/help/about_panel.h"
#include "gui/hour_lines/dial_drawing_window.h"
#include "gui/hour_lines/hour_line_page.h"
#include "gui/main_window/form1.h"
#include "gui/hour_lines/precision_window.h"
#include "gui/reconstruction/equinox_page.h"
#include "gui/reconstruction/lines_plot.h"
#include "gui/reconstruction/many_lines_page.h"
#include "gui/reconstruction/three_line_page.h"
#include "gui/reconstruction/two_line_page.h"
#include "gui/shared/number_fields.h"
#include "gui/shared/widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
