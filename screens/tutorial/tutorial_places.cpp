#include "screens/tutorial/tutorial_places.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/application.h"
#include "platform/canvas.h"
#include "rules/tutorial.h"
#include "screens/shared/doors.h"
#include "screens/shared/galaxy_map_lists.h"
#include "state/fields.h"
#include "state/galaxy_tables.h"
#include "state/player_tables.h"
#include "state/selection.h"
#include "state/star_map.h"
#include "state/table_shapes.h"

namespace screens {

namespace {

using tutorial::Step;

// Where a step's message panel stands.
enum class PanelPlace {
  Layout,                // where the screen's layout put it
  At,                    // at the row's (left, top)
  AwayFromTutorialBody,  // at the row's top, on the side of the map away from the tutorial body
};

// One step's places: its message panel (screen, place), its arrow (screen, control, side) and what
// the words name or the player reads there, which the panel leaves free (on the travel screen
// always the star date and the bodies and finds of the map, with their names and prices). An
// arrow at "{tutorial body}" points at that body.
struct PlacesRow {
  Step step;
  TutorialScreen panelOn = TutorialScreen::None;
  PanelPlace place = PanelPlace::Layout;
  int left = 0, top = 0;
  int minimizedLeft = -1, minimizedTop = 8;  // left -1: the panel's left
  TutorialScreen arrowOn = TutorialScreen::None;
  const char* arrowAt = "";
  const char* arrowAtAbility = "";
  ArrowSide side = ArrowSide::Above;
  bool arrowShownAtOnce = true;
  // The control the arrow moves on to once the first is clicked, and its side there.
  const char* arrowOnward = "";
  ArrowSide onwardSide = ArrowSide::Above;
  // What the words name, for the panel to leave free: names separated by spaces; "{T}" stands
  // for the tutorial body's number, a name ending in "*" for every visible control so named, a
  // name in brackets for the control's whole box, whatever text it holds.
  const char* keepClear = "";
  // What it leaves free too where there is room, written the same way.
  const char* ratherClear = "";
};

using enum TutorialScreen;
using enum PanelPlace;
using enum ArrowSide;

// The trade window opens to the right of the travel screen, so the travel screen's panel stands
// at its left while the window is in use; most other travel steps show it at the right.
constexpr int kLeftPanel = 8;
constexpr int kRightPanel = 560;
constexpr int kTravelPanelTop = 22;
// The combat screen's panel stands above the arena; the steps that end a turn show it lower, so
// the end-turn control and the enemy's messages stay free. Its minimised twin waits at the upper
// place.
constexpr int kCombatUpperLeft = 267, kCombatUpperTop = 101;
constexpr int kCombatLowerLeft = 368, kCombatLowerTop = 161;

// The board's offers, the chosen one's details with their captions and Accept: what the board's
// texts speak of. The details are kept free whole, whatever they hold when the step begins (the
// board fills them as it opens, after an earlier game left its own there).
constexpr const char* kMissionBoardKeepClear =
    "TileFrame1 TileFrame2 TileFrame3 TileFrame4 TileFrame5 TileFrame6 OfferTitle1 OfferTitle2 "
    "OfferTitle3 OfferTitle4 OfferTitle5 OfferTitle6 OfferReward1 OfferReward2 OfferReward3 "
    "OfferReward4 OfferReward5 OfferReward6 [DetailHeading] [Briefing] [ValueCaption] [Value] "
    "RewardCaption [Reward] LocationCaption [Location] AcceptButton";

// Everything of the fight the combat steps speak of or the player uses meanwhile: both ships,
// their shields, action points and messages, the missiles, the end of the turn and the abilities.
constexpr const char* kCombatKeepClear =
    "PlayerShipPicture EnemyShipPicture PlayerShieldDisplay PlayerActionPointBar "
    "EnemyShieldDisplay EnemyActionPointBar PlayerMessageShape EnemyMessageShape "
    "PlayerMissilePanel EnemyMissilePanel EndTurnButton AbilityPanel1 AbilityPanel2 "
    "AbilityPanel3 AbilityPanel4 AbilityPanel5 AbilityPanel6 AbilityPanel7 AbilityPanel8";

// The personal status: the pilot's picture, record and uniform, and its buttons.
constexpr const char* kPersonalStatusKeepClear =
    "Portrait RankAndName Faction Credits Lives Ship CriminalStatus CareerText UniformPanel "
    "CombatSkillsButton SkillsButton BackButton";

// clang-format off
const PlacesRow kPlaces[] = {
    // The faction's name and history are kept free whole, whatever faction they show now.
    {.step = Step::ChooseFaction, .panelOn = FactionSelection,
     .keepClear = "FederationTile OuterRimTile CoalitionTile SyndicateTile ContinueButton "
                  "NamePanel HistoryPanel"},
    {.step = Step::ChooseName, .panelOn = NameSelection,
     .keepClear = "NameEdit Portrait PreviousButton NextButton ContinueButton"},
    {.step = Step::ChooseProfession, .panelOn = ProfessionSelection,
     .keepClear = "ProfessionLogo6 ProfessionTile6 ContinueButton"},
    {.step = Step::OpenTrade, .panelOn = Travel, .place = At, .left = kLeftPanel,
     .top = kTravelPanelTop, .arrowOn = Travel, .arrowAt = "TradeButton",
     .keepClear = "StarDate Body* SpaceFind* ControlFrame"},
    {.step = Step::BuySupplies, .panelOn = Travel, .place = At, .left = kLeftPanel,
     .top = kTravelPanelTop, .arrowOn = TradeWindow, .arrowAt = "GoodName1", .side = Right,
     .arrowShownAtOnce = false, .arrowOnward = "BuyButton", .keepClear = "StarDate TradeWindow",
     .ratherClear = "Body* SpaceFind* ControlFrame"},
    {.step = Step::FlyToTutorialBody, .panelOn = Travel, .place = AwayFromTutorialBody,
     .top = kTravelPanelTop, .arrowOn = Travel, .arrowAt = "{tutorial body}", .side = Right,
     .keepClear = "Body* SpaceFind* TradeWindow", .ratherClear = "StarDate ControlFrame"},
    {.step = Step::SellAll, .panelOn = Travel, .place = At, .left = kLeftPanel,
     .top = kTravelPanelTop, .arrowOn = TradeWindow, .arrowAt = "SellAllButton", .side = Right,
     .arrowShownAtOnce = false, .keepClear = "StarDate TradeWindow",
     .ratherClear = "Body* SpaceFind* ControlFrame"},
    {.step = Step::CloseTrade, .panelOn = Travel, .place = At, .left = kLeftPanel,
     .top = kTravelPanelTop, .arrowOn = TradeWindow, .arrowAt = "CloseButton", .side = Right,
     .arrowShownAtOnce = false, .keepClear = "StarDate TradeWindow",
     .ratherClear = "Body* SpaceFind* ControlFrame"},
    {.step = Step::OpenMissions, .panelOn = Travel, .place = At, .left = kRightPanel,
     .top = kTravelPanelTop, .arrowOn = Travel, .arrowAt = "MissionsButton",
     .keepClear = "StarDate Body* SpaceFind* ControlFrame"},
    {.step = Step::PickMission, .panelOn = MissionBoard, .arrowOn = MissionBoard,
     .arrowAt = "OfferTile2", .keepClear = kMissionBoardKeepClear},
    {.step = Step::AcceptMission, .panelOn = MissionBoard, .arrowOn = MissionBoard,
     .arrowAt = "AcceptButton", .side = Right, .keepClear = kMissionBoardKeepClear},
    {.step = Step::ReopenMission, .panelOn = Travel, .place = At, .left = kRightPanel,
     .top = kTravelPanelTop, .arrowOn = Travel, .arrowAt = "MissionsButton",
     .keepClear = "StarDate Body* SpaceFind* ControlFrame"},
    {.step = Step::FlyToSun, .panelOn = Travel, .place = At, .left = 16, .top = kTravelPanelTop,
     .arrowOn = Travel, .arrowAt = "Body1", .side = Right,
     .keepClear = "StarDate NewsLine* Body* SpaceFind* MissionMarker MissionPanel ControlFrame"},
    {.step = Step::FireMissiles, .panelOn = ShipCombat, .place = At, .left = kCombatUpperLeft,
     .top = kCombatUpperTop, .minimizedLeft = kCombatUpperLeft, .minimizedTop = kCombatUpperTop,
     .arrowOn = ShipCombat, .arrowAtAbility = "Fire missiles", .side = Above,
     .keepClear = kCombatKeepClear},
    {.step = Step::ActivateDiscipline, .panelOn = ShipCombat, .place = At, .left = kCombatUpperLeft,
     .top = kCombatUpperTop, .minimizedLeft = kCombatUpperLeft, .minimizedTop = kCombatUpperTop,
     .arrowOn = ShipCombat, .arrowAtAbility = "Discipline", .side = Above,
     .keepClear = kCombatKeepClear},
    {.step = Step::EndFirstTurn, .panelOn = ShipCombat, .place = At, .left = kCombatLowerLeft,
     .top = kCombatLowerTop, .minimizedLeft = kCombatUpperLeft, .minimizedTop = kCombatUpperTop,
     .arrowOn = ShipCombat, .arrowAt = "EndTurnButton", .side = Right,
     .keepClear = kCombatKeepClear},
    {.step = Step::InterceptMissile, .panelOn = ShipCombat, .place = At, .left = kCombatUpperLeft,
     .top = kCombatUpperTop, .minimizedLeft = kCombatUpperLeft, .minimizedTop = kCombatUpperTop,
     .arrowOn = ShipCombat, .arrowAtAbility = "ECM", .side = Above, .keepClear = kCombatKeepClear},
    {.step = Step::FireGuns, .panelOn = ShipCombat, .place = At, .left = kCombatUpperLeft,
     .top = kCombatUpperTop, .minimizedLeft = kCombatUpperLeft, .minimizedTop = kCombatUpperTop,
     .arrowOn = ShipCombat, .arrowAtAbility = "Fire guns", .side = Above,
     .keepClear = kCombatKeepClear},
    {.step = Step::EndSecondTurn, .panelOn = ShipCombat, .place = At, .left = kCombatLowerLeft,
     .top = kCombatLowerTop, .minimizedLeft = kCombatUpperLeft, .minimizedTop = kCombatUpperTop,
     .arrowOn = ShipCombat, .arrowAt = "EndTurnButton", .side = Right,
     .keepClear = kCombatKeepClear},
    {.step = Step::WinFight, .panelOn = ShipCombat, .place = At, .left = kCombatLowerLeft,
     .top = kCombatLowerTop, .minimizedLeft = kCombatUpperLeft, .minimizedTop = kCombatUpperTop,
     .keepClear = kCombatKeepClear},
    {.step = Step::FlyToPlanet, .panelOn = Travel, .place = At, .left = kRightPanel,
     .top = kTravelPanelTop, .arrowOn = Travel, .arrowAt = "Body2", .side = Right,
     .arrowShownAtOnce = false, .keepClear = "StarDate Body* SpaceFind*"},
    {.step = Step::VisitPlanet, .panelOn = Planet, .place = At, .left = 8, .top = 14,
     .keepClear = "PlanetPicture Description GovernorButton BankButton ShipyardButton "
                  "EquipmentButton BarButton BackButton"},
    {.step = Step::OpenSensors, .panelOn = Travel, .place = At, .left = kRightPanel,
     .top = kTravelPanelTop, .arrowOn = Travel, .arrowAt = "SensorsButton",
     .arrowShownAtOnce = false, .keepClear = "StarDate Body* SpaceFind* ControlFrame"},
    {.step = Step::CloseSensors, .panelOn = Sensors, .place = At, .left = 239, .top = 8,
     .minimizedLeft = 8, .minimizedTop = 5,
     .keepClear = "Radar ShipLine ShipPicture [Description] [Speciality] BackButton"},
    {.step = Step::OpenGalaxyMap, .panelOn = Travel, .place = At, .left = kRightPanel,
     .top = kTravelPanelTop, .arrowOn = Travel, .arrowAt = "GalaxyMapButton",
     .arrowShownAtOnce = false, .keepClear = "StarDate Body* SpaceFind* ControlFrame"},
    // The words name the systems' names and the buttons, and so what "Prices" and "Info" open.
    {.step = Step::CloseGalaxyMap, .panelOn = GalaxyMap, .place = At, .left = 497, .top = 8,
     .keepClear = "SystemName* PricesButton InfoButton CloseButton"},
    {.step = Step::OpenOptions, .panelOn = Travel, .place = At, .left = kRightPanel,
     .top = kTravelPanelTop, .arrowOn = Travel, .arrowAt = "OptionsButton",
     .arrowShownAtOnce = false, .keepClear = "StarDate Body* SpaceFind* ControlFrame"},
    {.step = Step::SaveGame, .panelOn = Travel, .place = At, .left = kRightPanel,
     .top = kTravelPanelTop, .arrowOn = Travel, .arrowAt = "SaveGameButton", .side = Right,
     .arrowShownAtOnce = false, .keepClear = "StarDate Body* SpaceFind* OptionsPanel"},
    {.step = Step::SaveIntoSlot, .arrowOn = SaveLoad, .arrowAt = "SaveButton1",
     .arrowShownAtOnce = false},
    {.step = Step::CloseSaveLoad, .arrowOn = SaveLoad, .arrowAt = "CloseButton",
     .arrowShownAtOnce = false},
    {.step = Step::ReturnToGame, .panelOn = Travel, .place = At, .left = kRightPanel,
     .top = kTravelPanelTop, .arrowOn = Travel, .arrowAt = "ReturnButton", .side = Right,
     .arrowShownAtOnce = false, .keepClear = "StarDate Body* SpaceFind* OptionsPanel"},
    {.step = Step::OpenShipStatus, .panelOn = Travel, .place = At, .left = kRightPanel,
     .top = kTravelPanelTop, .arrowOn = Travel, .arrowAt = "ShipPicture", .arrowShownAtOnce = false,
     .keepClear = "StarDate Body* SpaceFind* ControlFrame"},
    {.step = Step::CloseShipStatus, .panelOn = ShipStatus, .place = At, .left = 8, .top = 8,
     .keepClear = "ShipPicture ShipName ShipClass Summary GunDamage Accuracy Shields Speciality "
                  "Value CrewRange CurrentCrew CrewCount1 CrewCount5 EquipmentButton CloseButton"},
    {.step = Step::OpenPersonalStatus, .panelOn = Travel, .place = At, .left = kRightPanel,
     .top = kTravelPanelTop, .arrowOn = Travel, .arrowAt = "Portrait", .arrowShownAtOnce = false,
     .keepClear = "StarDate Body* SpaceFind* ControlFrame"},
    {.step = Step::BrowseSkills, .panelOn = PersonalStatus, .place = At, .left = 8, .top = 8,
     .keepClear = kPersonalStatusKeepClear},
    // The ability screen has no tutorial panel.
    {.step = Step::CloseAbilities},
    {.step = Step::ClosePersonalStatus, .panelOn = PersonalStatus, .place = At, .left = 8, .top = 8,
     .keepClear = kPersonalStatusKeepClear},
    {.step = Step::Finished, .panelOn = Travel, .place = At, .left = kRightPanel,
     .top = kTravelPanelTop, .arrowOn = Travel, .arrowAt = "TutorialCancelButton", .side = Below,
     .arrowShownAtOnce = false, .keepClear = "StarDate Body* SpaceFind*"},
};
// clang-format on

const PlacesRow* FindRow(Step step) {
  for (const PlacesRow& row : kPlaces)
    if (row.step == step) return &row;
  return nullptr;
}

// The step's row as the game stands: once the ship has reached the first planet, the step that
// leads there says how to land with the Dock icon and leaves free the planet and the control
// panel; it points at the icon while the planet is selected, and at the planet, which its words
// ask to click first, while another body is (the icon reads "Fly to" then).
std::optional<PlacesRow> RowAsItStands(Step step) {
  const PlacesRow* row = FindRow(step);
  if (row == nullptr) return std::nullopt;
  PlacesRow shown = *row;
  if (step == Step::FlyToPlanet && state::PlayerShip[ship::kBody] == state::kMainPlanetBody) {
    shown.keepClear = "Body2 BodyName2 Body* SpaceFind* ControlFrame";
    if (state::SelectedBody == state::kMainPlanetBody) {
      shown.arrowAt = "DockButton";
      shown.side = Above;
    }
  }
  return shown;
}

// While the player flies to the tutorial body, the panel stands on the other side of the map.
int PanelAwayFromBody(std::int32_t body) {
  const std::int32_t s = state::PlayerShip[ship::kSystem];
  if (s < 1 || s >= state::kSystems || body < 1 || body >= state::kBodies) return kRightPanel;
  return state::BodyData[s][body][body::kMapX] < 300 ? kRightPanel : kLeftPanel;
}

}  // namespace

TutorialPlaces PlacesOfTutorialStep(Step step) {
  TutorialPlaces p;
  const std::optional<PlacesRow> row = RowAsItStands(step);
  if (!row) return p;
  const std::int32_t tutorialBody = rules::TutorialBody();
  p.panelOn = row->panelOn;
  p.panelAtLayoutPlace = row->place == Layout;
  p.panelLeft = row->place == AwayFromTutorialBody ? PanelAwayFromBody(tutorialBody) : row->left;
  p.panelTop = row->top;
  p.minimizedLeft = row->minimizedLeft < 0 ? p.panelLeft : row->minimizedLeft;
  p.minimizedTop = row->minimizedTop;
  p.arrowOn = row->arrowOn;
  p.arrowAt = std::string_view(row->arrowAt) == "{tutorial body}"
                  ? "Body" + std::to_string(tutorialBody)
                  : row->arrowAt;
  p.arrowAtAbility = row->arrowAtAbility;
  p.arrowSide = row->side;
  p.arrowShownAtOnce = row->arrowShownAtOnce;
  auto split = [tutorialBody](const char* list) {
    std::vector<std::string> out;
    std::istringstream names(list);
    for (std::string name; names >> name;) {
      if (const std::size_t at = name.find("{T}"); at != std::string::npos)
        name.replace(at, 3, std::to_string(tutorialBody));
      out.push_back(name);
    }
    return out;
  };
  p.keepClear = split(row->keepClear);
  p.ratherClear = split(row->ratherClear);
  return p;
}

// ---- Where the guidance goes ---------------------------------------------------------------------

namespace {

// The panel's distance from the edges of its form.
constexpr int kEdge = 8;

// What the player reads on a screen whatever the step says, which neither the panel nor the
// pointer covers: the travel screen's star date, credits and gauges.
struct ScreenReads {
  TutorialScreen screen;
  const char* names;
};
constexpr ScreenReads kReads[] = {
    {Travel, "StarDate Credits ShieldBar ExperienceBar"},
};

// What a control opens on its own screen: the list or panel a click on it shows there, at each
// place the screen shows it (its own size at (left, top); left -1: no further place). Where a
// step's words name the control, the panel leaves that free too, whether it is open yet or not,
// so the player finds it uncovered whenever he opens it. A control that opens another screen
// needs no row: that screen stands over this one and its panel.
struct OpenedPlace {
  int left = -1, top = 0;
};
struct Opening {
  TutorialScreen screen;
  const char* control;
  const char* opens;
  OpenedPlace places[2];
};
constexpr Opening kOpenings[] = {
    // The prices list opens at the map's right and goes to its left when dragged.
    {GalaxyMap, "PricesButton", "PricesPanel",
     {{kPricesPanelRight, kPricesPanelTop}, {kPricesPanelLeft, kPricesPanelTop}}},
    {GalaxyMap, "InfoButton", "InfoPanel", {{kInfoPanelLeft, kInfoPanelTop}}},
};


bool Captioned(const platform::Control& c) {
  return (c.kind() == platform::Kind::Label || c.kind() == platform::Kind::Button ||
          c.kind() == platform::Kind::SpeedButton) &&
         !c.Caption().empty();
}

// Whether the player clicks `c`: a click, double click or press is bound to it.
bool Clicked(const platform::Control& c) {
  using platform::Event;
  return !c.HandlerName(Event::Click).empty() || !c.HandlerName(Event::DblClick).empty() ||
         !c.HandlerName(Event::MouseDown).empty();
}

// The screen rectangles of what `name` names: a control of `own` (what it shows; "[Name]" its
// whole box, whatever text it holds now), every visible control of `own` whose name begins so
// for a name ending in "*", or a whole form by its name (shown or about to show).
std::vector<platform::Rect> NamedRects(std::string_view name, const platform::Form& own) {
  std::vector<platform::Rect> out;
  if (name.ends_with('*')) {
    name.remove_suffix(1);
    for (platform::Control* c : own.AllControls())
      if (c->Name().starts_with(name) && c->VisibleInForm()) out.push_back(ShownRect(*c));
  } else if (name.starts_with('[') && name.ends_with(']')) {
    if (platform::Control* c = own.Find(name.substr(1, name.size() - 2)); c && c->VisibleInForm())
      out.push_back(c->ScreenRect());
  } else if (platform::Control* c = own.Find(name)) {
    out.push_back(ShownRect(*c));
  } else if (const platform::Form* form = platform::App().FindForm(name)) {
    out.push_back(form->ScreenRect());
  }
  return out;
}

std::vector<platform::Rect> NamedRects(const std::vector<std::string>& names, const platform::Form& own) {
  std::vector<platform::Rect> out;
  for (const std::string& name : names)
    for (const platform::Rect& r : NamedRects(name, own)) out.push_back(r);
  return out;
}

// The screen rectangles of what the controls of `form` named in `names` open there, at every
// place it opens.
std::vector<platform::Rect> OpenedRects(const std::vector<std::string>& names, const platform::Form& form) {
  std::vector<platform::Rect> out;
  const platform::Rect formRect = form.ScreenRect();
  for (const Opening& opening : kOpenings) {
    if (FormOf(opening.screen) != form.Name() ||
        std::find(names.begin(), names.end(), opening.control) == names.end())
      continue;
    const platform::Control* opened = form.Find(opening.opens);
    if (!opened) continue;
    for (const OpenedPlace& at : opening.places)
      if (at.left >= 0)
        out.push_back({formRect.x + at.left, formRect.y + at.top, opened->Width(), opened->Height()});
  }
  return out;
}

// What the player reads on the form whatever the step says.
std::vector<platform::Rect> ReadRects(const platform::Form& form) {
  std::vector<platform::Rect> out;
  for (const ScreenReads& reads : kReads) {
    if (FormOf(reads.screen) != form.Name()) continue;
    std::istringstream names(reads.names);
    for (std::string name; names >> name;)
      for (const platform::Rect& r : NamedRects(name, form)) out.push_back(r);
  }
  return out;
}

// Where in `form` (of its own width `width`, without room it took for the panel) a panel of
// w x h, wanted at (left, top), covers none of `keepClear`: there if it can, else at the nearest
// clear place; none when no place does.
std::optional<platform::Rect> ClearPlace(const platform::Form& form, int width, int left, int top,
                                         int w, int h, const std::vector<platform::Rect>& keepClear) {
  // The form's origin on the screen, to compare the panel's places with the screen rectangles.
  const platform::Rect formRect = form.ScreenRect();
  // A few pixels of air around the panel, so that it does not touch what it leaves free.
  constexpr int kAir = 3;
  auto clear = [&](int x, int y) {
    const platform::Rect r{formRect.x + x - kAir, formRect.y + y - kAir, w + 2 * kAir, h + 2 * kAir};
    return std::none_of(keepClear.begin(), keepClear.end(),
                        [&](const platform::Rect& k) { return Overlap(r, k); });
  };
  if (left >= 0 && top >= 0 && left + w <= width && top + h <= form.PaintedHeight() && clear(left, top))
    return platform::Rect{left, top, w, h};
  // The nearest clear place on a grid over the form, kept off its edges.
  constexpr int kGrid = 4;
  std::optional<platform::Rect> best;
  long bestDistance = -1;
  for (int y = kEdge; y + h + kEdge <= form.PaintedHeight(); y += kGrid) {
    for (int x = kEdge; x + w + kEdge <= width; x += kGrid) {
      const long d = static_cast<long>(x - left) * (x - left) + static_cast<long>(y - top) * (y - top);
      if ((bestDistance < 0 || d < bestDistance) && clear(x, y)) {
        best = platform::Rect{x, y, w, h};
        bestDistance = d;
      }
    }
  }
  return best;
}

// Shows `panel` with the step's texts wanted at (left, top), its twin waiting at
// (twinLeft, twinTop): where it covers none of `keepClear`, at the layout's width where there is
// room, else wider and so lower, where a wider panel finds a clear place; of `rather` it leaves
// free what it can, where some place at some width is clear of all. A screen too full for the
// panel at all widens to take it at its right. The twin goes where it covers none of `keepClear`
// either, nor any text of the screen.
void ShowPanel(TutorialPanel& panel, std::string_view text1, std::string_view text2, int left,
               int top, int twinLeft, int twinTop, const std::vector<platform::Rect>& keepClear,
               const std::vector<platform::Rect>& rather = {}) {
  const platform::Form& form = panel.Owner();
  panel.Fill(text1, text2);
  const int formWidth = panel.FormWidth();
  std::vector<platform::Rect> both = keepClear;
  both.insert(both.end(), rather.begin(), rather.end());
  std::optional<platform::Rect> place;
  const std::vector<platform::Rect>* tiers[] = {&both, &keepClear};
  for (const std::vector<platform::Rect>* clearOf : tiers) {
    for (int extra = 0; extra <= 560 && !place; extra += 16) {
      if (panel.LayoutWidth() + extra + 2 * kEdge > formWidth) break;
      panel.SetPanelWidth(panel.LayoutWidth() + extra);
      place = ClearPlace(form, formWidth, left, top, panel.Width(), panel.Height(), *clearOf);
    }
  }
  if (!place) {
    panel.SetPanelWidth(panel.LayoutWidth());
    place = platform::Rect{formWidth + kEdge, kEdge, panel.Width(), panel.Height()};
  }
  std::vector<platform::Rect> twinClear = keepClear;
  for (platform::Control* c : form.AllControls())
    if (Captioned(*c) && c->VisibleInForm() && !panel.Holds(*c)) twinClear.push_back(ShownRect(*c));
  const std::optional<platform::Rect> twin =
      ClearPlace(form, formWidth, twinLeft, twinTop, panel.TwinWidth(), panel.TwinHeight(), twinClear);
  panel.ShowAt(*place, twin ? twin->x : twinLeft, twin ? twin->y : twinTop);
}

// The pointer's picture and place in its form.
struct ArrowSpot {
  const char* picture;
  platform::Rect r;
};

// Where the pointer goes beside `target` of `arrow`'s form, pointing at it: on `side` or the first
// other side where it covers no other control nor what the player reads there, in the form or
// else below it, at the foot of a control whose every other side is taken (the screen then grows
// downwards to hold it); failing that on the side where it reaches least into its own control's
// edge to stand clear of them; failing that where it covers no caption at least.
ArrowSpot ArrowSpotBeside(const TutorialArrow& arrow, const platform::Control& target, ArrowSide side) {
  const platform::Form& form = arrow.Owner();
  const int formHeight = arrow.FormHeight();
  // The control's place in the form: its own place plus that of every panel around it.
  const platform::Rect screen = target.ScreenRect();
  const platform::Rect formRect = form.ScreenRect();
  const platform::Rect t{screen.x - formRect.x, screen.y - formRect.y, screen.w, screen.h};
  constexpr int kLong = 34, kShort = 24, kGap = 2;
  // Beside the control on `s`, pointing at it, across from its middle, its start or its end,
  // `into` pixels nearer than its gap.
  auto spot = [&](ArrowSide s, int along, int into) -> ArrowSpot {
    const int x = along == 0 ? t.x + (t.w - kShort) / 2 : along < 0 ? t.x + 4 : t.x + t.w - kShort - 4;
    const int y = along == 0 ? t.y + (t.h - kShort) / 2 : along < 0 ? t.y + 2 : t.y + t.h - kShort - 2;
    switch (s) {
      case ArrowSide::Above: return {"TutorialPointer_down.bmp", {x, t.y - kLong - kGap + into, kShort, kLong}};
      case ArrowSide::Below: return {"TutorialPointer_up.bmp", {x, t.y + t.h + kGap - into, kShort, kLong}};
      case ArrowSide::Left: return {"TutorialPointer_right.bmp", {t.x - kLong - kGap + into, y, kLong, kShort}};
      case ArrowSide::Right: break;
    }
    return {"TutorialPointer_left.bmp", {t.x + t.w + kGap - into, y, kLong, kShort}};
  };
  std::vector<platform::Rect> controls = OtherControls(form, target);
  const std::vector<platform::Rect> reads = ReadRects(form);
  controls.insert(controls.end(), reads.begin(), reads.end());
  std::vector<platform::Rect> captions = CaptionRects(form);
  // Reaching into its own control, the pointer still leaves its caption free.
  for (const platform::Rect& r : NamedRects(std::string(target.Name()) + "Label", form)) captions.push_back(r);
  std::vector<platform::Rect> controlsAndCaptions = controls;
  controlsAndCaptions.insert(controlsAndCaptions.end(), captions.begin(), captions.end());
  auto free = [&](const platform::Rect& r, const std::vector<platform::Rect>& others, int below) {
    if (r.x < 0 || r.y < 0 || r.x + r.w > form.Width() || r.y + r.h > formHeight + below) return false;
    const platform::Rect onScreen{formRect.x + r.x, formRect.y + r.y, r.w, r.h};
    return std::none_of(others.begin(), others.end(),
                        [&](const platform::Rect& c) { return Overlap(onScreen, c); });
  };
  const ArrowSide sides[] = {side, ArrowSide::Right, ArrowSide::Above, ArrowSide::Left, ArrowSide::Below};
  struct Pass {
    const std::vector<platform::Rect>* others;
    int below;  // how far past the form's foot the pointer may stand
  };
  for (const Pass& pass : {Pass{&controls, 0}, Pass{&controls, kLong + kGap}})
    for (ArrowSide s : sides)
      for (int along : {0, -1, 1})
        if (free(spot(s, along, 0).r, *pass.others, pass.below)) return spot(s, along, 0);
  for (int into = 2; into <= kLong / 2; into += 2)
    for (ArrowSide s : sides)
      for (int along : {0, -1, 1})
        if (free(spot(s, along, into).r, controlsAndCaptions, 0)) return spot(s, along, into);
  for (ArrowSide s : sides)
    for (int along : {0, -1, 1})
      if (free(spot(s, along, 0).r, captions, 0)) return spot(s, along, 0);
  return spot(side, 0, 0);
}

// The step's row as the game stands, its arrow's control on the combat screen named.
std::string ArrowControl(const TutorialPlaces& p) {
  return p.arrowOn == ShipCombat ? TutorialArrowControl(p.arrowAt, p.arrowAtAbility) : p.arrowAt;
}

}  // namespace

bool PointTutorialArrow(TutorialArrow& arrow, std::string_view control, ArrowSide side, bool shownNow) {
  const platform::Control* target = arrow.Owner().Find(control);
  if (!target) return false;
  arrow.Stop();
  const ArrowSpot spot = ArrowSpotBeside(arrow, *target, side);
  arrow.ShowAt(spot.picture, spot.r, shownNow);
  return true;
}

void MoveTutorialArrowOnward(Step step) {
  const PlacesRow* row = FindRow(step);
  TutorialArrow* arrow = row ? FindTutorialArrow(FormOf(row->arrowOn)) : nullptr;
  if (!arrow || *row->arrowOnward == '\0' || !arrow->Blinking()) return;
  if (const platform::Control* target = arrow->Owner().Find(row->arrowOnward)) {
    const ArrowSpot spot = ArrowSpotBeside(*arrow, *target, row->onwardSide);
    arrow->MoveTo(spot.picture, spot.r);
  }
}

void ShowTutorialGuidance(Step step, std::string_view text1, std::string_view text2) {
  const TutorialPlaces p = PlacesOfTutorialStep(step);
  TutorialPanel* panel = FindTutorialPanel(FormOf(p.panelOn));
  TutorialArrow* arrow = FindTutorialArrow(FormOf(p.arrowOn));
  const std::string arrowAt = ArrowControl(p);
  // An arrow at the panel's own button ("Cancel tutorial") follows the panel instead.
  const bool arrowInPanel = arrowAt.starts_with("Tutorial");
  std::vector<platform::Rect> keepClear;
  if (arrow && !arrowAt.empty() && !arrowInPanel && PointTutorialArrow(*arrow, arrowAt, p.arrowSide, p.arrowShownAtOnce)) {
    keepClear.push_back(arrow->ScreenRect());
    for (const platform::Rect& r : NamedRects(arrowAt, arrow->Owner())) keepClear.push_back(r);
  }
  if (panel) {
    for (const platform::Rect& r : NamedRects(p.keepClear, panel->Owner())) keepClear.push_back(r);
    for (const platform::Rect& r : OpenedRects(p.keepClear, panel->Owner())) keepClear.push_back(r);
    for (const platform::Rect& r : ReadRects(panel->Owner())) keepClear.push_back(r);
    const std::vector<platform::Rect> rather = NamedRects(p.ratherClear, panel->Owner());
    const int left = p.panelAtLayoutPlace ? panel->LayoutPlace().x : p.panelLeft;
    const int top = p.panelAtLayoutPlace ? panel->LayoutPlace().y : p.panelTop;
    const int twinLeft = p.panelAtLayoutPlace ? panel->LayoutTwinPlace().x : p.minimizedLeft;
    const int twinTop = p.panelAtLayoutPlace ? panel->LayoutTwinPlace().y : p.minimizedTop;
    ShowPanel(*panel, text1, text2, left, top, twinLeft, twinTop, keepClear, rather);
    // Beside a travel screen too full for it the trade window would hide it: it stands on the
    // trade window then, clear of the pointer there and of the chosen good's row.
    TutorialPanel* onTrade = FindTutorialPanel("TradeWindow");
    if (panel->StandsBeside() && p.panelOn == Travel && TradeWindowShowing() && onTrade) {
      panel->Hide();
      std::vector<platform::Rect> tradeClear;
      if (arrow && &arrow->Owner() == &onTrade->Owner()) tradeClear.push_back(arrow->ScreenRect());
      const std::string good = std::to_string(state::SelectedGood);
      for (const char* column : {"GoodName", "GoodPrice", "GoodStock", "GoodCargo"})
        for (const platform::Rect& r : NamedRects(column + good, onTrade->Owner())) tradeClear.push_back(r);
      for (const platform::Rect& r : NamedRects("Topic", onTrade->Owner())) tradeClear.push_back(r);
      ShowPanel(*onTrade, text1, text2, onTrade->LayoutPlace().x, onTrade->LayoutPlace().y,
                onTrade->LayoutTwinPlace().x, onTrade->LayoutTwinPlace().y, tradeClear);
    }
  }
  if (arrow && arrowInPanel) PointTutorialArrow(*arrow, arrowAt, p.arrowSide, p.arrowShownAtOnce);
}

std::vector<platform::Rect> OtherControls(const platform::Form& form, const platform::Control& target) {
  std::vector<platform::Rect> out;
  const platform::Rect t = target.ScreenRect();
  for (platform::Control* c : form.AllControls()) {
    if (c == &target || c->Name() == "TutorialArrow" || !c->VisibleInForm()) continue;
    switch (c->kind()) {
      case platform::Kind::Shape: case platform::Kind::Panel: case platform::Kind::GroupBox:
      case platform::Kind::Timer: case platform::Kind::ProgressBar:
        continue;
      case platform::Kind::Image:
        if (!Clicked(*c)) continue;
        break;
      case platform::Kind::Label:
        if (!Captioned(*c)) continue;
        break;
      default: break;
    }
    const platform::Rect r = ShownRect(*c);
    if (r.x <= t.x && r.y <= t.y && r.x + r.w >= t.x + t.w && r.y + r.h >= t.y + t.h) continue;
    out.push_back(r);
  }
  return out;
}

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

platform::Rect ShownRect(platform::Control& c) {
  const platform::Rect box = c.ScreenRect();
  if (!Captioned(c)) return box;
  // Where the text is drawn: a label's from its top, by its alignment (a wrapped one fills its
  // width); a button's in its middle.
  auto* label = c.kind() == platform::Kind::Label ? static_cast<platform::Label*>(&c) : nullptr;
  int w = 0, h = 0;
  platform::MeasureText(c.GetFont(), c.Caption(), w, h);
  if (label && label->WordWrap()) w = box.w, h = label->TextHeight();
  w = std::min(w, box.w);
  h = std::min(h, box.h);
  const platform::Align align = label ? label->Alignment() : platform::Align::Center;
  const int x = align == platform::Align::Left    ? 0
                : align == platform::Align::Right ? box.w - w
                                                  : (box.w - w) / 2;
  const int y = label ? 0 : (box.h - h) / 2;
  return {box.x + x, box.y + y, w, h};
}

std::vector<platform::Rect> CaptionRects(const platform::Form& form) {
  std::vector<platform::Rect> out;
  for (platform::Control* c : form.AllControls())
    if (Captioned(*c) && c->VisibleInForm()) out.push_back(ShownRect(*c));
  return out;
}

std::string_view FormOf(TutorialScreen screen) {
  switch (screen) {
    case FactionSelection: return "FactionSelection";
    case NameSelection: return "NameSelection";
    case ProfessionSelection: return "ProfessionSelection";
    case Travel: return "TravelScreen";
    case TradeWindow: return "TradeWindow";
    case MissionBoard: return "MissionBoard";
    case Planet: return "PlanetScreen";
    case GalaxyMap: return "GalaxyMap";
    case Sensors: return "Sensors";
    case SaveLoad: return "SaveLoad";
    case ShipStatus: return "ShipStatus";
    case PersonalStatus: return "PersonalStatus";
    case ShipCombat: return "ShipCombat";
    case None: break;
  }
  return {};
}

}  // namespace screens
