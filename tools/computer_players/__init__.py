"""The table from which the computer players' tuning is generated."""
