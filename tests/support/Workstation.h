#pragma once
// The workstation folder of a test class (ZELVORA_HOME), and reading a file whole.
//
//   ztest::WorkstationHome home_;           // a member of the test class
//   void init() { home_.reset(); }          // every test function starts with no settings
//   home_.filePath("x")                     // beside the workstation folder, not inside it

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace ztest {

class WorkstationHome {
public:
    // ZELVORA_HOME names the folder "estacao" inside the temporary folder, removed first.
    void reset();
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// The whole content of `path`; "<missing>" when it cannot be read.
QByteArray readFile(const QString &path);

} // namespace ztest
