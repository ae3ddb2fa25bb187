#!/usr/bin/env bash
# Draws the build's own targets and the links between them into
# docs/target-graph.svg: CMake's --graphviz output with Qt, system
# libraries, tests, benchmarks and fuzz targets left out, each target
# coloured by its layer and the build-time wing (forge/) in a colour of its
# own. Configures a scratch build tree (build/graph); builds nothing. Needs
# graphviz (scripts/install-deps.sh installs it).
#
#   bash scripts/target-graph.sh [output.svg]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs/target-graph.svg}
work=$root/build/graph
mkdir -p "$work"

# Read by cmake --graphviz from the build tree: one graph, our targets only.
cat > "$work/CMakeGraphVizOptions.cmake" <<'CMAKE'
set(GRAPHVIZ_GRAPH_NAME "vellmoor_archive")
set(GRAPHVIZ_EXTERNAL_LIBS OFF)
set(GRAPHVIZ_GENERATE_PER_TARGET OFF)
set(GRAPHVIZ_GENERATE_DEPENDERS OFF)
set(GRAPHVIZ_INTERFACE_LIBS OFF)
set(GRAPHVIZ_CUSTOM_TARGETS OFF)
# Tests, benchmarks and fuzz targets sit beside the program, not in it.
set(GRAPHVIZ_IGNORE_TARGETS "[-_]tests?$;^test_;_test_;^vm_test;_fixtures$;_oracle$;^bench;^startup-probe$;^fuzz-;^synthetic-;^composed-;^vellmoor-archive-")
CMAKE

cmake -S "$root" -B "$work" -G Ninja --graphviz="$work/targets.dot" > "$work/configure.log"

# Colour each node by the layer its target belongs to; left to right reads
# from the program down to the design.
awk '
function layer(name) {
    if (name == "vm_design") return "#e8e8e8"
    if (name ~ /^vm_forge/ || name ~ /^(asset-forge|paint-captions|icon-sizes|list-shown-texts)$/) return "#f1e4f5"
    if (name ~ /^vm_(engine_base|png|picture|embedded)$/) return "#dbe9f6"
    if (name == "vm_scene") return "#e3f1dc"
    if (name ~ /^vm_(gallery|detail_panel)$/) return "#fbeed5"
    if (name ~ /^vm_(app|program|handlers|ui_font|shown_texts)$/ || name == "vellmoor-archive") return "#f6dcdc"
    return "#ffffff"
}
/^digraph/ {
    print
    print "    rankdir = \"LR\";"
    print "    node [style = \"filled\", fontname = \"sans-serif\", fontsize = 11];"
    print "    subgraph clusterLayers {"
    print "        label = \"layers\"; fontname = \"sans-serif\"; fontsize = 11; color = \"#999999\";"
    print "        node [shape = box];"
    print "        layerApp [label = \"app\", fillcolor = \"#f6dcdc\"];"
    print "        layerUi [label = \"gallery, detail_panel\", fillcolor = \"#fbeed5\"];"
    print "        layerScene [label = \"scene\", fillcolor = \"#e3f1dc\"];"
    print "        layerAssets [label = \"assets\", fillcolor = \"#dbe9f6\"];"
    print "        layerDesign [label = \"design\", fillcolor = \"#e8e8e8\"];"
    print "        layerTools [label = \"tools beside\", fillcolor = \"#ffffff\"];"
    print "        layerForge [label = \"forge: build time only\", fillcolor = \"#f1e4f5\"];"
    print "        edge [style = invis];"
    print "        layerApp -> layerUi -> layerScene -> layerAssets -> layerDesign -> layerTools -> layerForge;"
    print "    }"
    next
}
# The legend and node defaults CMake writes: replaced by the lines above.
/^subgraph clusterLegend/ { skip = 1 }
skip { if ($0 == "}") skip = 0; next }
/^node \[/ { defaults = 1 }
defaults { if ($0 == "];") defaults = 0; next }
/label = "/ {
    match($0, /label = "[^"]*"/)
    name = substr($0, RSTART + 9, RLENGTH - 10)
    sub(/ \];$/, ", fillcolor = \"" layer(name) "\" ];")
}
{ print }
' "$work/targets.dot" > "$work/targets-styled.dot"

dot -Tsvg "$work/targets-styled.dot" -o "$out"
echo "wrote $out"
