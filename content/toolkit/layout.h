// Puts a screen or dialog together from item records and a painted background. An item that
// exceeds the view's limits, repeats an id or lies outside fails the build.
#pragma once

#include <memory>

#include "content/toolkit/resources.h"
#include "library/ui/records.h"

namespace content {

class Layout {
public:
    Layout(Resources& resources, int viewId, Canvas background);

    Resources& resources() { return resources_; }
    Canvas& background() { return background_; }

    void add(const xBUTTON& button);
    void add(const xPAD& pad);
    void add(const xSTRE& field);
    void add(const xIMAGE& image);
    void add(const xPRIM& primitive);
    void add(const xANIM& animation);
    void add(const xSBAR& bar);
    void add(const xLBOX& list);

    // `room` is the space that the text may take.
    void addConstant(const xSTRC& text, Rect room);
    void addVariable(const xSTRV& text, Rect room);

    // A pad over the whole screen, whatever the dialog's place.
    void addScreenPad(int id);

    // Fails the build unless `area`, described by `what`, lies inside.
    void requireInside(Rect area, std::string_view what) const;

    // Adds the view, the background's bands and the record. A background with transparent pixels
    // makes a transparent dialog. The PrePost callback is told of every phase.
    void finishDialog(int id, Point at);
    void finishScreen(int id, int menuId = 0);

private:
    template <class Item, std::size_t N>
    void addItem(Item (&items)[N], Int16& count, const Item& item, Rect area, const char* kind);

    int addBands(Int16 (&ids)[kMaxBackgroundBitmaps], int bandHeight);

    Resources& resources_;
    Canvas background_;
    std::unique_ptr<xVIEW> view_;
};

}  // namespace content
