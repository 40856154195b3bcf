/*
 * Adds a mouse pointer, chosen by its shape, to the resources under an id.
 */
#pragma once

#include "content/toolkit/resources.h"

namespace content {

enum class PointerShape { Arrow, Hand, Busy, Ruin, City, Overview, Signpost, Inspect, Paint };

void addPointer(Resources& resources, int id, PointerShape shape);

}  // namespace content
