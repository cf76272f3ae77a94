// The frame's four panels as fixed toolkit windows: the two bars, the explorer at the left with
// its draggable width, and the editor area filling the rest.
#pragma once

#include <imgui.h>

#include "gui/main/theme.hpp"

namespace gui {

inline constexpr const char* TAB_BAR_ID = "##pravell_tab_bar";
inline constexpr const char* STATUS_BAR_ID = "##pravell_status_bar";
inline constexpr const char* EXPLORER_ID = "##pravell_explorer";
inline constexpr const char* EDITOR_ID = "##pravell_editor";

inline constexpr float EXPLORER_WIDTH = 240.0f;
inline constexpr float EXPLORER_MIN_WIDTH = 150.0f;
inline constexpr float EXPLORER_MAX_WIDTH = 420.0f;
// The grab zone of the explorer's right edge, inside the panel.
inline constexpr float EXPLORER_GRIP = 5.0f;

// The rectangle left for the panels laid out after the ones already placed this frame.
struct Free {
  ImVec2 min;
  ImVec2 max;
};

enum class Edge { top, bottom, left };

// Begins an edge panel; the caller lays out its content and then calls `end_edge_panel`.
// The bars take the height of their content; the explorer its kept width.
void begin_edge_panel(const char* id, Edge edge, Free& free, ImVec2 margin);
void end_edge_panel(Edge edge, Free& free);

// The explorer's width as the toolkit keeps it for the run, also while the panel is hidden.
float explorer_width();

void begin_central_panel(const char* id, const Free& free, ImU32 fill);
void end_central_panel();

}  // namespace gui
