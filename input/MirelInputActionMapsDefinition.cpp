#include "input/MirelInputActionMaps.h"

// The keyboard and pad vocabulary of the client, in the JSON form of the
// action maps: eight maps in order, every map, action and binding with its
// own id, and the two control schemes.
const char* const MirelInputActionMaps::kDefinition = R"json(
{"name": "MirelInputActionMaps", "maps": [
 {"name": "InGame", "id": "m029", "actions": [
  {"name": "Weapon Skill", "type": "Button", "id": "a001", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Attack LockOn", "type": "Button", "id": "a002", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Equip Slot 01", "type": "Button", "id": "a003", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Equip Slot 02", "type": "Button", "id": "a004", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Equip Slot 03", "type": "Button", "id": "a005", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Equip Slot 04", "type": "Button", "id": "a006", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Servant Skill 01", "type": "Button", "id": "a007", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Servant Skill 02", "type": "Button", "id": "a008", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Servant Skill 03", "type": "Button", "id": "a009", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Quick Slot 01", "type": "Button", "id": "a010", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Quick Slot 02", "type": "Button", "id": "a011", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Quick Slot 03", "type": "Button", "id": "a012", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Auto On Off", "type": "Button", "id": "a013", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "UI On Off", "type": "Button", "id": "a014", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false}
 ], "bindings": [
  {"name": "", "id": "b015", "path": "<Keyboard>/backquote", "interactions": "", "processors": "", "groups": "", "action": "Weapon Skill", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b016", "path": "<Keyboard>/tab", "interactions": "", "processors": "", "groups": "", "action": "Attack LockOn", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b017", "path": "<Keyboard>/2", "interactions": "", "processors": "", "groups": "", "action": "Equip Slot 02", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b018", "path": "<Keyboard>/3", "interactions": "", "processors": "", "groups": "", "action": "Equip Slot 03", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b019", "path": "<Keyboard>/4", "interactions": "", "processors": "", "groups": "", "action": "Equip Slot 04", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b020", "path": "<Keyboard>/5", "interactions": "", "processors": "", "groups": "", "action": "Servant Skill 01", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b021", "path": "<Keyboard>/6", "interactions": "", "processors": "", "groups": "", "action": "Servant Skill 02", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b022", "path": "<Keyboard>/7", "interactions": "", "processors": "", "groups": "", "action": "Servant Skill 03", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b023", "path": "<Keyboard>/f1", "interactions": "", "processors": "", "groups": "", "action": "Quick Slot 01", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b024", "path": "<Keyboard>/f2", "interactions": "", "processors": "", "groups": "", "action": "Quick Slot 02", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b025", "path": "<Keyboard>/f3", "interactions": "", "processors": "", "groups": "", "action": "Quick Slot 03", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b026", "path": "<Keyboard>/1", "interactions": "", "processors": "", "groups": "", "action": "Equip Slot 01", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b027", "path": "<Keyboard>/f4", "interactions": "", "processors": "", "groups": "", "action": "Auto On Off", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b028", "path": "<Keyboard>/f11", "interactions": "", "processors": "", "groups": "", "action": "UI On Off", "isComposite": false, "isPartOfComposite": false}
 ]},
 {"name": "UI", "id": "m070", "actions": [
  {"name": "QuickMenu", "type": "Button", "id": "a030", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Skill", "type": "Button", "id": "a031", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "PvP", "type": "Button", "id": "a032", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Mission", "type": "Button", "id": "a033", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Constellation", "type": "Button", "id": "a034", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "InstantDungeon", "type": "Button", "id": "a035", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Stamp", "type": "Button", "id": "a036", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "PictorialBook", "type": "Button", "id": "a037", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Friend", "type": "Button", "id": "a038", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Guild", "type": "Button", "id": "a039", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Housing", "type": "Button", "id": "a040", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Quest", "type": "Button", "id": "a041", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Ranking", "type": "Button", "id": "a042", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Servant", "type": "Button", "id": "a043", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "PrivateShop", "type": "Button", "id": "a044", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "CashShop", "type": "Button", "id": "a045", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "PostBox", "type": "Button", "id": "a046", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Inventory", "type": "Button", "id": "a047", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "WorldMap", "type": "Button", "id": "a048", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Chatting", "type": "Button", "id": "a049", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false}
 ], "bindings": [
  {"name": "", "id": "b050", "path": "<Keyboard>/q", "interactions": "", "processors": "", "groups": "", "action": "QuickMenu", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b051", "path": "<Keyboard>/r", "interactions": "", "processors": "", "groups": "", "action": "Skill", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b052", "path": "<Keyboard>/t", "interactions": "", "processors": "", "groups": "", "action": "PvP", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b053", "path": "<Keyboard>/y", "interactions": "", "processors": "", "groups": "", "action": "Mission", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b054", "path": "<Keyboard>/u", "interactions": "", "processors": "", "groups": "", "action": "Constellation", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b055", "path": "<Keyboard>/i", "interactions": "", "processors": "", "groups": "", "action": "Inventory", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b056", "path": "", "interactions": "", "processors": "", "groups": "", "action": "InstantDungeon", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b057", "path": "<Keyboard>/p", "interactions": "", "processors": "", "groups": "", "action": "PictorialBook", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b058", "path": "<Keyboard>/f", "interactions": "", "processors": "", "groups": "", "action": "Friend", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b059", "path": "<Keyboard>/g", "interactions": "", "processors": "", "groups": "", "action": "Guild", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b060", "path": "<Keyboard>/o", "interactions": "", "processors": "", "groups": "", "action": "Stamp", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b061", "path": "<Keyboard>/h", "interactions": "", "processors": "", "groups": "", "action": "Housing", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b062", "path": "<Keyboard>/j", "interactions": "", "processors": "", "groups": "", "action": "Quest", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b063", "path": "<Keyboard>/l", "interactions": "", "processors": "", "groups": "", "action": "Ranking", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b064", "path": "<Keyboard>/z", "interactions": "", "processors": "", "groups": "", "action": "Servant", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b065", "path": "", "interactions": "", "processors": "", "groups": "", "action": "PrivateShop", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b066", "path": "<Keyboard>/c", "interactions": "", "processors": "", "groups": "", "action": "CashShop", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b067", "path": "<Keyboard>/v", "interactions": "", "processors": "", "groups": "", "action": "PostBox", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b068", "path": "<Keyboard>/m", "interactions": "", "processors": "", "groups": "", "action": "WorldMap", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b069", "path": "<Keyboard>/enter", "interactions": "", "processors": "", "groups": "", "action": "Chatting", "isComposite": false, "isPartOfComposite": false}
 ]},
 {"name": "Dialog", "id": "m073", "actions": [
  {"name": "Skip", "type": "Button", "id": "a071", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false}
 ], "bindings": [
  {"name": "", "id": "b072", "path": "<Keyboard>/space", "interactions": "", "processors": "", "groups": "", "action": "Skip", "isComposite": false, "isPartOfComposite": false}
 ]},
 {"name": "ItemTooltip", "id": "m076", "actions": [
  {"name": "Equipment", "type": "Button", "id": "a074", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false}
 ], "bindings": [
  {"name": "", "id": "b075", "path": "<Keyboard>/e", "interactions": "", "processors": "", "groups": "", "action": "Equipment", "isComposite": false, "isPartOfComposite": false}
 ]},
 {"name": "Lobby", "id": "m081", "actions": [
  {"name": "Cancel", "type": "Button", "id": "a077", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Enter", "type": "Button", "id": "a078", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false}
 ], "bindings": [
  {"name": "", "id": "b079", "path": "<Keyboard>/escape", "interactions": "", "processors": "", "groups": "", "action": "Cancel", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b080", "path": "<Keyboard>/enter", "interactions": "", "processors": "", "groups": "", "action": "Enter", "isComposite": false, "isPartOfComposite": false}
 ]},
 {"name": "Prologue", "id": "m102", "actions": [
  {"name": "Player Movement", "type": "Value", "id": "a082", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
  {"name": "Camera Rotation", "type": "Value", "id": "a083", "expectedControlType": "Delta", "processors": "", "interactions": "", "initialStateCheck": true},
  {"name": "Camera Zoom", "type": "Value", "id": "a084", "expectedControlType": "Delta", "processors": "", "interactions": "", "initialStateCheck": true},
  {"name": "Skip", "type": "Button", "id": "a085", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Equipment", "type": "Button", "id": "a086", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false}
 ], "bindings": [
  {"name": "WASD", "id": "b087", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Player Movement", "isComposite": true, "isPartOfComposite": false},
  {"name": "up", "id": "b088", "path": "<Keyboard>/w", "interactions": "", "processors": "", "groups": "Keyboard", "action": "Player Movement", "isComposite": false, "isPartOfComposite": true},
  {"name": "down", "id": "b089", "path": "<Keyboard>/s", "interactions": "", "processors": "", "groups": "Keyboard", "action": "Player Movement", "isComposite": false, "isPartOfComposite": true},
  {"name": "left", "id": "b090", "path": "<Keyboard>/a", "interactions": "", "processors": "", "groups": "Keyboard", "action": "Player Movement", "isComposite": false, "isPartOfComposite": true},
  {"name": "right", "id": "b091", "path": "<Keyboard>/d", "interactions": "", "processors": "", "groups": "Keyboard", "action": "Player Movement", "isComposite": false, "isPartOfComposite": true},
  {"name": "", "id": "b092", "path": "<Gamepad>/dpad", "interactions": "", "processors": "", "groups": "", "action": "Player Movement", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b093", "path": "<Gamepad>/leftStick", "interactions": "", "processors": "", "groups": "", "action": "Player Movement", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b094", "path": "<Keyboard>/space", "interactions": "", "processors": "", "groups": "", "action": "Skip", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b095", "path": "<Keyboard>/e", "interactions": "", "processors": "", "groups": "", "action": "Equipment", "isComposite": false, "isPartOfComposite": false},
  {"name": "Zoom(Keyboard)", "id": "b096", "path": "1DAxis", "interactions": "", "processors": "", "groups": "", "action": "Camera Zoom", "isComposite": true, "isPartOfComposite": false},
  {"name": "positive", "id": "b097", "path": "<Keyboard>/upArrow", "interactions": "", "processors": "", "groups": "", "action": "Camera Zoom", "isComposite": false, "isPartOfComposite": true},
  {"name": "negative", "id": "b098", "path": "<Keyboard>/downArrow", "interactions": "", "processors": "", "groups": "", "action": "Camera Zoom", "isComposite": false, "isPartOfComposite": true},
  {"name": "Rotate(Keyboard)", "id": "b099", "path": "1DAxis", "interactions": "", "processors": "Clamp(min=-1,max=1)", "groups": "", "action": "Camera Rotation", "isComposite": true, "isPartOfComposite": false},
  {"name": "negative", "id": "b100", "path": "<Keyboard>/leftArrow", "interactions": "", "processors": "", "groups": "", "action": "Camera Rotation", "isComposite": false, "isPartOfComposite": true},
  {"name": "Positive", "id": "b101", "path": "<Keyboard>/rightArrow", "interactions": "", "processors": "", "groups": "", "action": "Camera Rotation", "isComposite": false, "isPartOfComposite": true}
 ]},
 {"name": "Movement", "id": "m121", "actions": [
  {"name": "Player Movement", "type": "Value", "id": "a103", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
  {"name": "Player Hopping", "type": "Button", "id": "a104", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
  {"name": "Camera Rotation", "type": "Value", "id": "a105", "expectedControlType": "Delta", "processors": "", "interactions": "", "initialStateCheck": true},
  {"name": "Camera Zoom", "type": "Value", "id": "a106", "expectedControlType": "Delta", "processors": "", "interactions": "", "initialStateCheck": true}
 ], "bindings": [
  {"name": "WASD", "id": "b107", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Player Movement", "isComposite": true, "isPartOfComposite": false},
  {"name": "up", "id": "b108", "path": "<Keyboard>/w", "interactions": "", "processors": "", "groups": "Keyboard", "action": "Player Movement", "isComposite": false, "isPartOfComposite": true},
  {"name": "down", "id": "b109", "path": "<Keyboard>/s", "interactions": "", "processors": "", "groups": "Keyboard", "action": "Player Movement", "isComposite": false, "isPartOfComposite": true},
  {"name": "left", "id": "b110", "path": "<Keyboard>/a", "interactions": "", "processors": "", "groups": "Keyboard", "action": "Player Movement", "isComposite": false, "isPartOfComposite": true},
  {"name": "right", "id": "b111", "path": "<Keyboard>/d", "interactions": "", "processors": "", "groups": "Keyboard", "action": "Player Movement", "isComposite": false, "isPartOfComposite": true},
  {"name": "", "id": "b112", "path": "<Gamepad>/dpad", "interactions": "", "processors": "", "groups": "", "action": "Player Movement", "isComposite": false, "isPartOfComposite": false},
  {"name": "", "id": "b113", "path": "<Gamepad>/leftStick", "interactions": "", "processors": "", "groups": "", "action": "Player Movement", "isComposite": false, "isPartOfComposite": false},
  {"name": "Rotate(Keyboard)", "id": "b114", "path": "1DAxis", "interactions": "", "processors": "Clamp(min=-1,max=1)", "groups": "", "action": "Camera Rotation", "isComposite": true, "isPartOfComposite": false},
  {"name": "negative", "id": "b115", "path": "<Keyboard>/leftArrow", "interactions": "", "processors": "", "groups": "", "action": "Camera Rotation", "isComposite": false, "isPartOfComposite": true},
  {"name": "Positive", "id": "b116", "path": "<Keyboard>/rightArrow", "interactions": "", "processors": "", "groups": "", "action": "Camera Rotation", "isComposite": false, "isPartOfComposite": true},
  {"name": "Zoom(Keyboard)", "id": "b117", "path": "1DAxis", "interactions": "", "processors": "", "groups": "", "action": "Camera Zoom", "isComposite": true, "isPartOfComposite": false},
  {"name": "positive", "id": "b118", "path": "<Keyboard>/upArrow", "interactions": "", "processors": "", "groups": "", "action": "Camera Zoom", "isComposite": false, "isPartOfComposite": true},
  {"name": "negative", "id": "b119", "path": "<Keyboard>/downArrow", "interactions": "", "processors": "", "groups": "", "action": "Camera Zoom", "isComposite": false, "isPartOfComposite": true},
  {"name": "", "id": "b120", "path": "<Keyboard>/space", "interactions": "", "processors": "", "groups": "", "action": "Player Hopping", "isComposite": false, "isPartOfComposite": false}
 ]},
 {"name": "Escape", "id": "m124", "actions": [
  {"name": "CloseUI", "type": "Button", "id": "a122", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false}
 ], "bindings": [
  {"name": "", "id": "b123", "path": "*/{Back}", "interactions": "", "processors": "", "groups": "", "action": "CloseUI", "isComposite": false, "isPartOfComposite": false}
 ]}
], "controlSchemes": [
 {"name": "Keyboard", "bindingGroup": "Keyboard", "devices": []},
 {"name": "GamePad", "bindingGroup": "GamePad", "devices": []}
]}
)json";
