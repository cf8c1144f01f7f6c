object Form9: 9
end
