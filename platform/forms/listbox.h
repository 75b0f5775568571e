// A list box: texts with a number each (itemData), kept in Czech order when
// sorted, single or multiple selection. click is raised whenever listIndex
// changes, by the user or by code; positions outside the list are refused.
#pragma once

#include "platform/forms/textcontrol.h"

class QListWidget;

namespace platform::forms {

class ListBox : public TextControl {
    Q_OBJECT
public:
    // Sorted and multiSelect are fixed when the list is made, as on the program's platform.
    explicit ListBox(
        Control *container, const QString &name = QString(), bool sorted = false, int multiSelect = 0);

    // AddItem: at `index`, or at the end (sorted: at its place); newIndex tells where.
    void addItem(const QString &text, int index = -1);
    bool removeItem(int index);
    void clear();
    int listCount() const;
    QString list(int index) const; // empty outside the list
    int newIndex() const { return m_newIndex; } // -1 before the first addItem
    long itemData(int index) const;
    bool setItemData(int index, long data);
    int listIndex() const; // -1 when nothing is selected
    bool setListIndex(int index);
    QString text() const; // the text of the selected item
    int multiSelect() const { return m_multiSelect; } // 0 none, 1 simple, 2 extended
    bool selected(int index) const;
    bool setSelected(int index, bool on);

protected:
    void copyFrom(const Control &other) override;

private:
    QListWidget *list() const;
    bool m_sorted;
    int m_multiSelect;
    int m_newIndex = -1;
};

}
