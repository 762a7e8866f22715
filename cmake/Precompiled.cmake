# Headers compiled once per target instead of once per source file: most of
# a file's compile time here is parsing the standard library, Qt and
# GoogleTest, which change only with the machine. Only headers from outside
# the project go in, so that a change to one of ours rebuilds just the files
# that include it. Each list holds what most files of its kind include.
set(tarnel_std_headers
  <algorithm> <array> <cstddef> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <set> <string> <string_view> <system_error> <utility> <vector>)
set(tarnel_widget_headers
  <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QFontMetrics> <QGridLayout>
  <QGroupBox> <QKeyEvent> <QLabel> <QLineEdit> <QMainWindow> <QMenu> <QMenuBar> <QMessageBox>
  <QPainter> <QPushButton> <QRadioButton> <QScrollBar> <QString> <QStringList> <QTimer>)
set(tarnel_test_headers <gtest/gtest.h>)
