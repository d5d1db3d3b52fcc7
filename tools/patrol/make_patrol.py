#!/usr/bin/env python3
"""Writes the patrol: its art (assets/art/patrol/), the accident figures (assets/art/patrol/figures/),
the accident templates (assets/Prefabs/Locations/Accident/) and the scene "Patrol" (assets/scenes/).

    python3 tools/patrol/make_patrol.py          # write everything
    python3 tools/patrol/make_patrol.py --check  # fail when a written file differs from the committed one

The car drives towards -x (a wheel motor's positive speed turns it anticlockwise), so "ahead" is -x:
`u` below is the distance along the drive, and a location's objects are laid out by it around the
middle of the location's own piece of road, whose top is at y 0 (the road of the scenery).
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
# Appended: the scene-document helpers beside the generators, after this folder's own modules.
sys.path.append(os.path.join(HERE, ".."))
import scene_doc  # noqa: E402
import art  # noqa: E402
import figures  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
HEADER = "// Written by tools/patrol/make_patrol.py; change the generator and run it again.\n"

AHEAD = -1.0                  # the direction of the drive along x
ROAD_Y = 0.0                  # the road's top in the scenery
CAMERA_Y = 4.0                # the patrol camera keeps this height while it follows the car
CAMERA_SIZE = 7.0             # half the visible height at 16:9
CAR_START_X = 0.0

SCENERIES = ["Countryside", "Forest", "City", "Florida", "Night", "NYC", "Desert"]
POLICE_CARS = ["Beetle", "Cruiser", "CompactBus", "SUV", "Bus", "Jeep", "Bicycle", "Segway", "Bike"]
ACCIDENTS = [("Bicycle", "AccidentBicycle", "AccidentBicycle"), ("Tree", "AccidentTree", "AccidentTree"),
             ("Icecream", "AccidentIcecream", "AccidentIcecream")]  # template id, figure, sound
OFFICER_FIGURE = "skeletons/RegularCop"
OFFICER_SKIN = "figure-regular1"
OFFICER_SCALE = 1.0
AMBULANCE_FIGURE = "skeletons/Ambulance"
PARAMEDIC_FIGURE = "skeletons/Paramedics"
PARAMEDIC_SKIN = "before"
PARAMEDIC_RESOLVED_SKIN = "resolved"

# Until the car is loaded: still, at every speed (the loaded car's own table replaces this one).
SPEED_DATA = [{"speedId": s, "motorSpeed": 0, "cameraOffset": -5.0, "alarmActive": False, "animationState": "None", "sound": "None"}
              for s in ("None", "Normal", "Fast", "Zero", "Nitro")]


def u(x):
    return AHEAD * x


ref, call, comp, obj = scene_doc.ref, scene_doc.call, scene_doc.comp, scene_doc.obj


def sprite(name, art_name, pos, order, bottom=False, extra=None, children=None, active=None, color=None):
    s = "art/patrol/%s.svg" % art_name
    fields = {"sprite": {"path": s, "pivot": [0.5, 0]} if bottom else s, "sortingOrder": order}
    if color:
        fields["color"] = color
    return obj(name, pos, [comp("SpriteRenderer", **fields)] + (extra or []), children, active)


def figure(name, pos, data, animation, order, skin=None, extra=None, active=None, scale=None):
    fields = {"dataPath": data, "initialAnimation": animation, "loop": True, "sortingOrder": order}
    if skin:
        fields["initialSkinName"] = skin
    return obj(name, pos, [comp("SkeletonAnimation", **fields)] + (extra or []), active=active, scale=scale)


def dump(data, comment):
    return HEADER + "// " + comment + "\n" + json.dumps(data, indent=1) + "\n"


# --- the accident templates ------------------------------------------------------------------


def accident_template(template, figure_name, sound):
    """One accident: its figure playing its trouble (with its sound) until the rescue puts it right."""
    return {"objects": [obj(template, (0, 0), None, [
        sprite("Shadow", "shadow", (0, 0.02), 2),
        figure("Figure", (0, 0), "art/patrol/figures/" + figure_name, "trouble", 4),
        obj("Sound", None, [comp("AnimationWithSound", animationAndSound={"animationId": "trouble", "soundId": sound},
                                 skeletonAnimation=ref(template + "/Figure", "SkeletonAnimation"))]),
    ])]}


# --- the patrol scene --------------------------------------------------------------------------

CAR = "PoliceCar"
CONTROLLER = ref(CAR, "PoliceCarController")


def camera_node(name, along, y, size):
    return obj(name, (u(along), y), [comp("CameraNode", cameraSize=size)])


def arrival(location, kind):
    """The trigger the car touches as it comes up to the location, and the wall it stops at."""
    return [
        obj("Arrival", (u(-16.0), 2.0), [comp("BoxCollider2D", size=[1.0, 6.0], isTrigger=True),
                                          comp("Collision2DTrigger", onCollision=[call(location, kind, "OnCollision")])]),
        obj("Blocker", (u(-5.0), 2.5), [comp("BoxCollider2D", size=[0.6, 5.0])]),
    ]


def cloud(me):
    # Over the accident, which stands at u 1 in every location.
    return obj("Cloud", (u(1.0), 2.4), [comp("ActionCloudAnimationView", container=ref(me + "/Cloud/Puff"))], [
        sprite("Puff", "action_cloud", (0, 0), 60, active=False)])


def paramedics(me, start, end):
    return obj("Paramedics", None, [comp("ParamedicAnimationView", paramedicAnimation=ref(me + "/Paramedics/Crew/Figure", "SkeletonAnimation"),
                                         characterContainer=ref(me + "/Paramedics/Crew"), startPosition=ref(me + "/Paramedics/Start"),
                                         endPostion=ref(me + "/Paramedics/End"))], [
        obj("Crew", (u(start), ROAD_Y), None, [figure("Figure", (0, 0), PARAMEDIC_FIGURE, "stand", 6, PARAMEDIC_SKIN)], active=False),
        obj("Start", (u(start), ROAD_Y)),
        obj("End", (u(end), ROAD_Y)),
    ])


def hidden_until_placed(location):
    """A location's road piece (its scene, sounds and figures) stays switched off until the road
    puts it ahead of the car: a location that is not this patrol's is never seen or heard."""
    for child in location.get("children", []):
        if child["name"] == "Piece":
            child["active"] = False
    return location


def accident_location():
    me = "Locations/Accident"
    piece = me + "/Piece"
    loc_fields = dict(id="accident", scenery=ref(piece, "SceneryElement"), cameraNode=ref(piece + "/CameraNode", "CameraNode"),
                      celebrationCameraNode=ref(piece + "/CelebrationNode", "CameraNode"), trackContainer=ref(piece + "/Track"),
                      vehicle=CONTROLLER, touchTrigger=ref(piece + "/Touch"), blocker=ref(piece + "/Blocker"),
                      actionCloud=ref(piece + "/Cloud", "ActionCloudAnimationView"),
                      paramedics=ref(piece + "/Paramedics", "ParamedicAnimationView"),
                      paramedicsResolvedSkinId=PARAMEDIC_RESOLVED_SKIN)
    return obj("Accident", None, [comp("AccidentMissionLocation", **loc_fields)], [
        obj("Piece", (0, ROAD_Y), [comp("SceneryElement", width=40.0)], [
            obj("Track"),
            camera_node("CameraNode", -3.5, 4.2, 6.0), camera_node("CelebrationNode", -4.5, 5.0, 6.5),
            obj("Accident", (u(1.0), 0), [comp("AccidentLocationLoader", prefabIds=[a[0] for a in ACCIDENTS], setUpOnStart=True)]),
            # Vehicles face ahead; the ambulance faces back, towards the accident.
            figure("Ambulance", (u(6.0), 0), AMBULANCE_FIGURE, "stand-driver", 3, scale=[-1, 1]),
            paramedics(piece, 4.5, 2.5),
            cloud(piece),
            obj("Touch", (u(1.0), 2.5), [comp("BoxCollider2D", size=[7.0, 6.0], isTrigger=True),
                                         comp("TouchTrigger", onTouchEvent=[call(me, "AccidentMissionLocation", "OnTouch")]),
                                         comp("TouchReaction", audioId="ActionCloud", squash=0.0)], active=False),
        ] + arrival(me, "AccidentMissionLocation")),
    ], active=True)


def officer(me, pos, animation, active=True):
    """The driver out of the car, dressed as the selected driver; the scene shows and hides the figure."""
    return obj("Officer", pos, [comp("PoliceCarDriverView", skeletonAnimation=ref(me + "/Officer/Figure", "SkeletonAnimation"))], [
        figure("Figure", (0, 0), OFFICER_FIGURE, animation, 7, OFFICER_SKIN, scale=OFFICER_SCALE, active=active)])


def patrol_accident_location():
    me = "Locations/PatrolAccident"
    piece = me + "/Piece"
    scene = piece + "/Scene"
    return obj("PatrolAccident", None, [
        comp("AnimationMissionLocation", id="patrol-accident", scenery=ref(piece, "SceneryElement"),
             cameraNode=ref(piece + "/CameraNode", "CameraNode"), celebrationCameraNode=ref(piece + "/CelebrationNode", "CameraNode"),
             trackContainer=ref(piece + "/Track"), vehicle=CONTROLLER, blocker=ref(piece + "/Blocker"),
             missionAnimation=ref(scene, "PatrolAccidentAnimation"))], [
        obj("Piece", (0, ROAD_Y), [comp("SceneryElement", width=40.0)], [
            obj("Track"),
            camera_node("CameraNode", -3.5, 4.2, 6.0), camera_node("CelebrationNode", -4.5, 5.0, 6.5),
            obj("Scene", None, [comp("PatrolAccidentAnimation", policeCarController=CONTROLLER,
                                     policeOfficerSkeletonAnimation=ref(scene + "/Officer/Figure", "SkeletonAnimation"),
                                     movementEndPosition=ref(scene + "/OfficerStop"), ambulancePosition=ref(scene + "/AmbulanceStop"),
                                     ambulanceAnimation=ref(scene + "/Ambulance", "SkeletonAnimation"),
                                     paramedics=ref(scene + "/Paramedics", "ParamedicAnimationView"),
                                     actionCloud=ref(scene + "/Cloud", "ActionCloudAnimationView"),
                                     locationLoader=ref(scene + "/Accident", "AccidentLocationLoader"), touchTrigger=ref(scene + "/Touch"))], [
                obj("Accident", (u(1.0), 0), [comp("AccidentLocationLoader", prefabIds=[a[0] for a in ACCIDENTS])]),
                officer(scene, (u(-8.0), 0), "run", active=False),
                obj("OfficerStop", (u(-2.0), 0)),
                figure("Ambulance", (u(24.0), 0), AMBULANCE_FIGURE, "drive-driver", 3, active=False, scale=[-1, 1]),
                obj("AmbulanceStop", (u(6.0), 0)),
                paramedics(scene, 4.5, 2.5),
                cloud(scene),
                obj("Touch", (u(-0.5), 2.5), [comp("BoxCollider2D", size=[8.0, 6.0], isTrigger=True),
                                             comp("TouchTrigger", onTouchEvent=[call(scene, "PatrolAccidentAnimation", "Continue")]),
                                             comp("TouchReaction", silent=True, squash=0.0)], active=False),
            ]),
        ] + arrival(me, "AnimationMissionLocation")),
    ])


def donut_location():
    me = "Locations/DonutShop"
    piece = me + "/Piece"
    scene = piece + "/Scene"
    return obj("DonutShop", None, [
        comp("AnimationMissionLocation", id="donut-shop", extraLoot="Donuts", scenery=ref(piece, "SceneryElement"),
             cameraNode=ref(piece + "/CameraNode", "CameraNode"), celebrationCameraNode=ref(piece + "/CelebrationNode", "CameraNode"),
             trackContainer=ref(piece + "/Track"), vehicle=CONTROLLER, blocker=ref(piece + "/Blocker"),
             missionAnimation=ref(scene, "DonutShopAnimation"))], [
        obj("Piece", (0, ROAD_Y), [comp("SceneryElement", width=40.0)], [
            obj("Track"),
            camera_node("CameraNode", -3.5, 4.4, 6.0), camera_node("CelebrationNode", -4.5, 5.0, 6.5),
            sprite("Shop", "donut_shop", (u(3.0), 0.0), 1, bottom=True),
            obj("Scene", None, [comp("DonutShopAnimation", policeCarController=CONTROLLER,
                                     policeOfficerSkeletonAnimation=ref(scene + "/Officer/Figure", "SkeletonAnimation"),
                                     touchTrigger=ref(scene + "/Touch"))], [
                officer(scene, (u(0.5), 0), "idle-donut"),
                obj("Touch", (u(2.0), 3.0), [comp("BoxCollider2D", size=[9.0, 7.0], isTrigger=True),
                                             comp("TouchTrigger", onTouchEvent=[call(scene, "DonutShopAnimation", "Continue")]),
                                             comp("TouchReaction", silent=True, squash=0.0)], active=False),
            ]),
        ] + arrival(me, "AnimationMissionLocation")),
    ])


def police_car():
    return obj(CAR, (CAR_START_X, ROAD_Y + 1.2), [
        comp("PoliceCarView", carIdToAssetIdMap=[{"carId": c, "assetId": "PoliceCar" + c} for c in POLICE_CARS]),
        # The car's template brings its own speed table and touch area (held to go faster, with nitro),
        # which this controller takes over; until then it drives by the table below.
        comp("PoliceCarController", objectFollower=ref("Camera", "ObjectFollower"), speedData=SPEED_DATA),
        comp("PoliceCarConnector", carView=ref(CAR, "PoliceCarView"), controller=CONTROLLER,
             objectFollowers=[ref("Camera", "ObjectFollower")],
             nitroGaugeView=ref("PatrolUI/Safe/NitroGauge", "NitroGaugeView")),
    ])


def camera():
    return obj("Camera", (CAR_START_X, CAMERA_Y, -10), [
        comp("Camera", orthographicSize=CAMERA_SIZE, backgroundColor="#BFE3F5"),
        comp("AspectRatioWidthScaler"),
        comp("ObjectFollower", x=True, offset=[u(5.0), 0, 0]),
        comp("MissionView", backgroundMusicId="BackgroundMusicPatrol", locations=ref("Locations", "MissionLocationsController"),
             mainCamera=ref("Camera", "Camera")),
    ], [
        obj("Parallax", (0, 0, 10), [comp("ParallaxScrollingRoot")]),
        obj("Confetti", (0, CAMERA_SIZE + 1, 10), None, [
            obj("Bits" + str(i), (x, 0), [comp("ParticleSystem", duration=2.0, loop=True, playOnAwake=True, maxParticles=120,
                                                startLifetime=[3.0, 4.5], startSpeed=[0.5, 2.0], startSize=[0.25, 0.4],
                                                startRotation=[0, 360], angularVelocity=[-200, 200], startColor=colour,
                                                gravity=[0, -3.0], rateOverTime=14, shapeRadius=9.0, shapeAngle=180,
                                                sprite="art/patrol/confetti.svg", sortingLayer="Overlay")])
            for i, (x, colour) in enumerate([(-8, "#e8323c"), (0, "#ffd43b"), (8, "#3b5bdb"), (-4, "#2fbf57"), (4, "#ff6f91")])
        ], active=False),
    ], tag="MainCamera")


def round_button(name, icon, anchor, pos, colour, onclick, size=190):
    return obj(name, None, [
        comp("RectTransform", sizeDelta=[size, size], anchoredPosition=pos, anchorMin=anchor, anchorMax=anchor, pivot=anchor),
        comp("CanvasGroup"),
        comp("Image", sprite="art/ui/round_button.svg", color=colour),
        comp("Button", onClick=onclick),
    ], [obj("Icon", None, [comp("RectTransform", sizeDelta=[round(size * 0.68), round(size * 0.68)]),
                           comp("Image", sprite=icon, raycastTarget=False)])])


def nitro_gauge():
    """The nitro's charge: the needle climbs from the green to the red as a pick-up fills it, and
    flames show while it burns."""
    me = "PatrolUI/Safe/NitroGauge"
    needle = obj("Needle", None, [comp("RectTransform", sizeDelta=[36, 120], anchoredPosition=[0, 20], anchorMin=[0.5, 0],
                                       anchorMax=[0.5, 0], pivot=[0.5, 0.18]),
                                  comp("Image", sprite="art/patrol/gauge_needle.svg", raycastTarget=False)])
    needle["transform"] = {"rotation": 90}  # empty until a pick-up fills it
    return obj("NitroGauge", None, [
        comp("RectTransform", sizeDelta=[260, 160], anchoredPosition=[-40, -40], anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1]),
        comp("NitroGaugeView", angleMeterMin=90.0, angleMeterMax=-90.0, meter=ref(me + "/Dial/Needle"), widget=ref(me + "/Dial"),
             boostEffect=ref(me + "/Dial/Flame")),
    ], [obj("Dial", None, [comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                           comp("Image", sprite="art/patrol/gauge_dial.svg", raycastTarget=False)], [
        obj("Flame", None, [comp("RectTransform", sizeDelta=[280, 120], anchoredPosition=[0, -70], anchorMin=[0.5, 0.5],
                                 anchorMax=[0.5, 0.5]),
                            comp("Image", sprite="art/patrol/gauge_flame.svg", raycastTarget=False)], active=False),
        needle,
    ])])


def interface():
    finished = "PatrolUI/Safe/Finished"
    return obj("PatrolUI", None, [
        comp("Canvas", sortingOrder=10),
        comp("CanvasScaler", referenceResolution=[1920, 1080], matchWidthOrHeight=0.5),
    ], [obj("Safe", None, [comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]), comp("SafeArea")], [
        round_button("HomeButton", "art/station/icon_home.svg", [0, 1], [36, -36], "#FFE066", [call("Camera", "MissionView", "OnHome")]),
        nitro_gauge(),
        obj("Finished", None, [comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                               comp("FinishedMissionView", content=ref(finished + "/Content"), confetti=ref("Camera/Confetti"))], [
            obj("Content", None, [comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])], [
                round_button("ContinueButton", "art/patrol/icon_continue.svg", [0.5, 0.5], [0, -180], "#8CE99A",
                             [call(finished, "FinishedMissionView", "OnContinue")], size=260),
            ], active=False),
        ]),
    ])])


def scenery():
    return obj("Scenery", (0, ROAD_Y), [
        comp("SceneryView", sceneryIdToAssetIdMap=[{"sceneryId": s, "assetId": s} for s in SCENERIES]),
        comp("SceneryConnector", sceneryView=ref("Scenery", "SceneryView"), positionAnchor=ref("Camera"),
             parallaxScrollingRoot=ref("Camera/Parallax", "ParallaxScrollingRoot"), missionView=ref("Camera", "MissionView")),
    ])


def patrol_objects():
    locations = obj("Locations", None, [comp("MissionLocationsController", locations=[
        ref("Locations/Accident", "AccidentMissionLocation"), ref("Locations/PatrolAccident", "AnimationMissionLocation"),
        ref("Locations/DonutShop", "AnimationMissionLocation")])], [hidden_until_placed(l) for l in (accident_location(), patrol_accident_location(), donut_location())])
    check = obj("CheckFramework", (0, 0), [comp("CheckFramework")])
    return [check, camera(), scenery(), police_car(), locations, interface()]


def outputs():
    out = {}
    for name, text in art.build().items():
        out["assets/art/patrol/" + name] = text
    out.update(figures.build())
    for template, figure_name, sound in ACCIDENTS:
        out["assets/Prefabs/Locations/Accident/%s.json" % template] = dump(
            accident_template(template, figure_name, sound), "An accident of a patrol: \"%s\", put right by the paramedics." % template)
    out["assets/scenes/Patrol.json"] = dump({"objects": patrol_objects()},
                                            "The patrol: the police car drives through the selected scenery to a mission location.")
    return out


def main(argv):
    return scene_doc.write_outputs(outputs(), ROOT, argv, "tools/patrol/make_patrol.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
