/*
 * Builds a row of liquid-filled tanks across the road, one for each value. The template pairs the
 * values with colours in an asset for the group, then divides the road into equal slots and has
 * BuildColumn fill each one. A column gets a trigger, a foot, a tank and a hidden set of shards,
 * and its Column component receives references to the parts it works with.
 */
#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/columns/Column.h"
#include "gameplay/columns/ColumnSetValue.h"
#include "gameplay/columns/DegreeOfDifficultForColumn.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "platform/render/TextMesh.h"

namespace Orvane::Content {

using namespace Engine;

namespace {

// Here x is the centre of the column's slot and width is the whole slot, not the tank's diameter.
void BuildColumn(Transform& group, int index, float x, float width)
{
    const ColumnTuning& tuning = Tuning().columns;
    GameObject& object = group.GetGameObject().CreateChild("Column " + std::to_string(index), {x, 0, 0});
    Column& column = object.AddComponent<Column>();
    column.extractionSpeed = tuning.extractionSpeed;
    // As wide as the slot, so neighbouring triggers meet edge to edge and leave no gap between
    // columns.
    Parts::Trigger(object, {width, tuning.height, 1.2f}, {0, tuning.height / 2, 0});

    // A slot 2 wide gives a radius of 0.8; from 2.25 upwards the cap of 0.9 holds.
    const float radius = std::min(width * 0.4f, 0.9f);
    // A metal foot that stays when the tank breaks, and a rim round the tank's top.
    const Color metal{0.42f, 0.46f, 0.55f, 1};
    Parts::Solid(object.GetTransform(), "Foot", Shapes::Cylinder(radius * 1.18f, 0.22f, metal, 16), {0, 0.11f, 0});
    // Rim, glass, liquid and count hang from this one object, so they can be handled together,
    // apart from the foot.
    GameObject& tank = object.CreateChild("Tank");
    Parts::Solid(tank.GetTransform(), "Rim", Shapes::Cylinder(radius * 1.08f, 0.16f, metal, 16),
                 {0, tuning.height + 0.02f, 0});
    Parts::Solid(tank.GetTransform(), "Glass", Shapes::Cylinder(radius, tuning.height, Color::White, 20),
                 {0, tuning.height / 2, 0}, Parts::Transparent(Color{0.8f, 0.9f, 1, 0.25f}));
    // Slightly shorter than the glass and centred with it: at a height of 2 the liquid is 1.9 deep
    // and runs from 0.05 to 1.95.
    const float depth = tuning.height * 0.95f;
    GameObject& liquid =
        Parts::Solid(tank.GetTransform(), "Liquid", Shapes::Cylinder(radius * 0.9f, depth, Color::White, 20),
                     {0, tuning.height / 2, 0}, Parts::Transparent(Color::White.WithAlpha(0.8f)));
    // The fill amount is how far below its top the liquid's surface stands: the whole depth is an empty tank.
    column.fillAmountNullValue = depth;
    // Zero puts the surface at the top, so the tank starts full.
    liquid.GetComponent<MeshRenderer>()->GetMaterial().SetFloat("_FillAmount", 0);
    column.liquidMesh = liquid.GetComponent<MeshRenderer>();
    column.liquidParent = tank.GetTransform();
    column.countText = Parts::Label(tank.GetTransform(), "Count", "", 0.8f, {0, tuning.height * 0.6f, -radius - 0.05f});

    GameObject& pieces = object.CreateChild("Pieces");
    for (int i = 0; i < 6; ++i) {
        // Six steps of 60 degrees spread the shards evenly round a circle of the tank's radius.
        const float angle = float(i) * 60 * DegreesToRadians;
        Parts::Solid(pieces.GetTransform(), "Shard", Shapes::Box({0.4f, 0.5f, 0.05f}, Color{0.8f, 0.9f, 1, 1}),
                     {std::cos(angle) * radius, 0.25f, std::sin(angle) * radius});
    }
    // Hides all the shards through their parent, which the column keeps so that they can be shown
    // later.
    pieces.SetActive(false);
    column.breakableObjectParent = pieces.GetTransform();
}

} // namespace

// The values are moved into the returned template, which can therefore be instantiated after this
// call has ended.
Template<ColumnSetValue> ColumnsTemplate(std::vector<int> values)
{
    return {"Columns", [values = std::move(values)](GameObject& root) -> ColumnSetValue& {
                const ColumnTuning& tuning = Tuning().columns;
                const float roadWidth = Tuning().roadWidth;
                ColumnSetValue& group = root.AddComponent<ColumnSetValue>();

                // Made inside the builder, so each instance has its own asset.
                auto asset = std::make_shared<DegreeOfDifficultForColumn>();
                asset->name = "DegreeOfDifficultForColumn";
                for (std::size_t i = 0; i < values.size(); ++i) {
                    // Colours repeat when there are more values than colours: with three, the
                    // fourth value takes the first again. An empty list gives white and avoids a
                    // modulo by zero.
                    const Color color = tuning.colors.empty() ? Color::White : tuning.colors[i % tuning.colors.size()];
                    asset->columnValues.push_back({color, values[i]});
                }
                group.degreeOfDifficultForColumn = asset;

                // At least 1, so that an empty list does not divide by zero below; the loop then
                // builds no columns.
                const int count = std::max(int(values.size()), 1);
                const float width = roadWidth / float(count);
                // The half step puts each column in the middle of its slot: a road 6 wide with
                // three values has centres at -2, 0 and 2.
                for (int i = 0; i < int(values.size()); ++i)
                    BuildColumn(root.GetTransform(), i, -roadWidth / 2 + width * (float(i) + 0.5f), width);
                return group;
            }};
}

} // namespace Orvane::Content
