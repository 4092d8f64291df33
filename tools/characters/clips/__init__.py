"""Every clip by name, as a function that returns its poses."""

from . import actions, celebrations, locomotion, menu

CLIPS = {**locomotion.CLIPS, **actions.CLIPS, **celebrations.CLIPS, **menu.CLIPS}
