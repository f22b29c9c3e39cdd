#include "platform/forms/FormRegistry.h"

namespace zforms {

namespace {
QList<QWidget *> &registry() {
  static QList<QWidget *> list;
  return list;
}
} // namespace

void FormRegistry::add(QWidget *form) {
  if (!registry().contains(form))
    registry().append(form);
}

void FormRegistry::remove(QWidget *form) { registry().removeAll(form); }

bool FormRegistry::contains(const void *form) {
  if (!form)
    return false;
  for (QWidget *existing : registry())
    if (static_cast<const void *>(existing) == form)
      return true;
  return false;
}

QList<QWidget *> FormRegistry::forms() { return registry(); }

} // namespace zforms
