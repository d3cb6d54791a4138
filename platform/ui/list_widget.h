#pragma once

#include <QListWidget>

#include <functional>

namespace ui {

// The widget of every list box. For use inside platform/ui only.
class ListWidget : public QListWidget {
public:
    // The item data that holds by how many levels a line is indented.
    static constexpr int LevelRole = Qt::UserRole;

    ListWidget();

    // Called after the toolkit has dealt with the input, so they may change the items. They must not raise.
    std::function<void()> onSelect;
    std::function<bool()> onOpen; // a double click or Enter; false passes Enter on to the window

    int SelectedRow() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool inDoubleClick_ = false;
};

} // namespace ui
