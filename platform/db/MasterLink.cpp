/*
 * Re-runs a detail dataset when the values it takes from its master change. setMaster connects the
 * master's signals to masterMoved, which compares valuesNow with what bindParams stored and, if
 * they differ, closes and opens the detail. While the detail is in edit or has pending updates
 * only m_rerunDue is set, and follow catches up later.
 */
#include "platform/db/MasterLink.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

namespace zdb::detail {

// The connections have the detail as context but their lambdas capture this, so they must end with
// the link and not only with the detail.
MasterLink::~MasterLink() {
    for (const auto &c : std::as_const(m_links))
        QObject::disconnect(c);
}

void MasterLink::setMaster(DataSource *master) {
    for (const auto &c : std::as_const(m_links))
        QObject::disconnect(c);
    m_links.clear();
    m_master = master;
    if (!master)
        return;
    auto moved = [this] { masterMoved(); };
    m_links << QObject::connect(master, &DataSource::currentChanged, &m_detail, moved)
            << QObject::connect(master, &DataSource::opened, &m_detail, moved)
            << QObject::connect(master, &DataSource::dataSetChanged, &m_detail, moved)
            << QObject::connect(master, &DataSource::stateChanged, &m_detail,
                                [this](DatasetState s) {
                                    if (s == DatasetState::Browse)
                                        masterMoved(); // a posted master row may have a new key
                                });
}

DataSource *MasterLink::master() const { return m_master; }

Query *MasterLink::masterDataSet() const { return m_master ? m_master->DataSet() : nullptr; }

void MasterLink::bindParams() {
    m_lastValues.clear();
    Query *m = masterDataSet();
    if (!m)
        return;
    ParamList &params = m_detail.Params();
    for (int i = 0; i < params.Count(); ++i) {
        Param &p = params[i];
        // Parameters without a master field of their name keep their value; an inactive master
        // gives NULL.
        if (Field *f = m->FindField(p.Name())) {
            p.SetValue(m->Active() ? f->Value() : QVariant());
            m_lastValues << p.Value();
        }
    }
}

// Must gather the values in the same order and under the same conditions as bindParams, or
// masterMoved would see a change where there is none.
QVariantList MasterLink::valuesNow() const {
    QVariantList values;
    Query *m = masterDataSet();
    if (!m)
        return values;
    ParamList &params = m_detail.Params();
    for (int i = 0; i < params.Count(); ++i)
        if (Field *f = m->FindField(params[i].Name()))
            values << (m->Active() ? f->Value() : QVariant());
    return values;
}

void MasterLink::masterMoved() {
    if (m_detail.IsEditing() || m_detail.UpdatesPending()) {
        // Re-running would throw away the row in edit or the changes not yet applied:
        // the detail follows once they are posted/cancelled and applied/cancelled.
        m_rerunDue = true;
        return;
    }
    // Signals that leave the values alike cost no query, so a detail with no parameter named after
    // a master field is not run again.
    if (m_detail.State() != DatasetState::Browse || valuesNow() == m_lastValues)
        return;
    m_detail.Close();
    m_detail.Open();
}

void MasterLink::follow() {
    if (!m_rerunDue || m_detail.State() != DatasetState::Browse || m_detail.UpdatesPending())
        return;
    // Cleared first because masterMoved may set it again. If the master went from key 3 to 5 and
    // back to 3 meanwhile, the values equal the stored ones and nothing is re-run.
    m_rerunDue = false;
    masterMoved();
}

} // namespace zdb::detail
