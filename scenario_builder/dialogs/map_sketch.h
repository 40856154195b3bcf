#pragma once

namespace builder {

// The Sketch command: paints the whole map coarsely, and smooths the result when it is applied.
void initMapSketch();

}  // namespace builder
