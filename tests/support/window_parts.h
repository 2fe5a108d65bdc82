// The main window with the headers of its pages, panels and windows and the
// lookup of their controls by name, for programs that work the window as a
// user does (tests, tools, benchmarks).
#pragma once

#include "gui/documents/dial_documents.h"
#include "gui/help/about_panel.h"
#include "gui/hour_lines/coordinates_window.h"
#include "gui/hour_lines/dial_drawing_window.h"
#include "gui/hour_lines/hour_line_page.h"
#include "gui/hour_lines/precision_window.h"
#include "gui/main_window/form1.h"
#include "gui/measure/wall_measure_window.h"
#include "gui/reconstruction/equinox_page.h"
#include "gui/reconstruction/lines_plot.h"
#include "gui/reconstruction/many_lines_page.h"
#include "gui/reconstruction/three_line_page.h"
#include "gui/reconstruction/two_line_page.h"
#include "gui/shared/input_table.h"
#include "gui/shared/number_fields.h"
#include "gui/shared/widgets.h"
#include "tests/support/find_control.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
