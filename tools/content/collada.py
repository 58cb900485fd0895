"""Writes a textured mesh as a Collada document."""

_DOCUMENT = """\
<?xml version="1.0" encoding="UTF-8"?>
<COLLADA xmlns="http://www.collada.org/2005/11/COLLADASchema" version="1.4.1">
  <asset>
    <created>2000-01-01T00:00:00Z</created>
    <modified>2000-01-01T00:00:00Z</modified>
    <up_axis>Y_UP</up_axis>
  </asset>
  <library_images>
    <image id="picture"><init_from>{texture}</init_from></image>
  </library_images>
  <library_effects>
    <effect id="effect">
      <profile_COMMON>
        <newparam sid="surface"><surface type="2D"><init_from>picture</init_from></surface></newparam>
        <newparam sid="sampler"><sampler2D><source>surface</source></sampler2D></newparam>
        <technique sid="common">
          <lambert><diffuse><texture texture="sampler" texcoord="UV"/></diffuse></lambert>
        </technique>
      </profile_COMMON>
    </effect>
  </library_effects>
  <library_materials>
    <material id="material"><instance_effect url="#effect"/></material>
  </library_materials>
  <library_geometries>
    <geometry id="mesh">
      <mesh>
{positions}
{uvs}
        <vertices id="vertices"><input semantic="POSITION" source="#positions"/></vertices>
        <triangles material="skin" count="{count}">
          <input semantic="VERTEX" source="#vertices" offset="0"/>
          <input semantic="TEXCOORD" source="#uvs" offset="0" set="0"/>
          <p>{indices}</p>
        </triangles>
      </mesh>
    </geometry>
  </library_geometries>
  <library_visual_scenes>
    <visual_scene id="scene">
      <node id="model">
        <instance_geometry url="#mesh">
          <bind_material>
            <technique_common>
              <instance_material symbol="skin" target="#material">
                <bind_vertex_input semantic="UV" input_semantic="TEXCOORD" input_set="0"/>
              </instance_material>
            </technique_common>
          </bind_material>
        </instance_geometry>
      </node>
    </visual_scene>
  </library_visual_scenes>
  <scene><instance_visual_scene url="#scene"/></scene>
</COLLADA>
"""

_SOURCE = """\
        <source id="{name}">
          <float_array id="{name}-array" count="{length}">{numbers}</float_array>
          <technique_common>
            <accessor source="#{name}-array" count="{count}" stride="{stride}">{params}</accessor>
          </technique_common>
        </source>"""


def _source(name, axes, rows):
    return _SOURCE.format(
        name=name,
        length=len(rows) * len(axes),
        numbers=" ".join(f"{number:.4f}" for row in rows for number in row),
        count=len(rows),
        stride=len(axes),
        params="".join(f'<param name="{axis}" type="float"/>' for axis in axes),
    )


def document(triangles, texture):
    """`triangles` are triples of (position, (u, v)) with v running down the image file named `texture`."""
    vertices = [vertex for triangle in triangles for vertex in triangle]
    return _DOCUMENT.format(
        texture=texture,
        positions=_source("positions", "XYZ", [position for position, _ in vertices]),
        uvs=_source("uvs", "ST", [(u, 1 - v) for _, (u, v) in vertices]),
        count=len(triangles),
        indices=" ".join(map(str, range(len(vertices)))),
    )
